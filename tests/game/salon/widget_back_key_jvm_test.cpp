#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Node.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "salon/GR_WelcomePeopleTalk.h"

// The back key over a salon widget: the lock tips are salon layers of their own and ask for
// the exit dialog beside the scene under them; the celebration and the talk pop-up do not.
namespace {

struct OpenWidget {
    const char* name;
    std::function<void(testsupport::TreatmentHost*)> open;
    std::size_t exitDialogs;
};

void PrintTo(const OpenWidget& widget, std::ostream* out) {
    *out << widget.name;
}

class WidgetBackKey : public salontest::SalonJvmTest, public testing::WithParamInterface<OpenWidget> {};

TEST_P(WidgetBackKey, OnePressAsksForTheExitDialogOncePerSalonLayer) {
    GetParam().open(treatment);
    host.step(salontest::framesFor(1.5));
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), GetParam().exitDialogs);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, WidgetBackKey,
    testing::Values(OpenWidget{"StageTip", [](testsupport::TreatmentHost* t) { t->showStageTip(3); }, 2},
                    OpenWidget{"ToolTip",
                               [](testsupport::TreatmentHost* t) {
                                   t->showToolTip(engine::Node::create(), kUnlockToolTypeTool, 1);
                               },
                               2},
                    OpenWidget{"Celebration", [](testsupport::TreatmentHost* t) { t->showCelebration(); }, 1},
                    OpenWidget{"Talk",
                               [](testsupport::TreatmentHost* t) {
                                   t->addChild(GR_WelcomePeopleTalk::create(1, true, true), 20);
                               },
                               1}),
    [](const testing::TestParamInfo<OpenWidget>& info) { return std::string(info.param.name); });

}  // namespace
