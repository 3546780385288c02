/*
 * Runs one check over four scenes of the salon road: launch, switch to the scene under test, press
 * keys, then compare the recorded Java calls, the scene stack and the sound effects with what is
 * expected. A new scene joins the check through one more row in the Values list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/events/EventListenerKeyboard.h"
#include "game/salon/RoadTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"

// On every scene of the salon road the back key asks for the Java side's exit dialog, once,
// and changes nothing else; other keys do nothing.
namespace {

struct RoadScene {
    const char* name;
    // Null: the title, as launched.
    std::function<engine::Scene*()> make;
};

void PrintTo(const RoadScene& value, std::ostream* out) {
    *out << value.name;
}

class RoadBackKey : public roadtest::RoadJvmTest, public testing::WithParamInterface<RoadScene> {};

TEST_P(RoadBackKey, AsksForTheExitDialogOnceAndStays) {
    launch();
    // An empty make leaves the title that launch() brought up as the scene under test.
    if (GetParam().make)
        show(GetParam().make());
    engine::Scene* scene = host.runningScene();
    // Launching and entering a scene may call Java too, so the record is emptied before the first
    // key.
    jvm.clearRecordedCalls();
    const std::size_t effectsBefore = effects().size();

    host.input().pressKey(engine::EventListenerKeyboard::KEY_MENU);
    host.input().pressKey(5);
    host.step();
    EXPECT_TRUE(javaCalls().empty());

    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    // Three frames rather than one, so that a request repeated on a following frame would show up
    // as a second entry.
    host.step(3);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"showExitConfirmDlg()"});
    EXPECT_EQ(host.runningScene(), scene);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(effects().size(), effectsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RoadBackKey,
    testing::Values(RoadScene{"Title", nullptr}, RoadScene{"StageMap", [] { return GR_HallScene::scene(); }},
                    RoadScene{"StageIntro", [] { return GR_SelectLevelTipLayer::scene(2); }},
                    RoadScene{"Result", [] { return GR_DisplayScene::scene(nullptr, nullptr, nullptr); }}),
    [](const testing::TestParamInfo<RoadScene>& info) { return std::string(info.param.name); });

}  // namespace
