/*
 * Opens the widgets in their variants, once without and once with a video ready, and then searches
 * the log for pictures that failed to load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "salon/GR_PromptSp.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

// Every picture the salon widgets show, in every variant, is among the assets (a file or a
// row of the picture table).
namespace {

class WidgetPictures : public salontest::SalonJvmTest {
protected:
    void openEveryVariant(bool video) {
        // Set before the widgets are made, so that they are built with this answer.
        videoReady(video);
        UI_GoToMiniGameTipLayer* stageTip = treatment->showStageTip(3);
        // Calling the success handler directly takes the tip through its unlock without a game or
        // video being played.
        stageTip->purchaseSucceededByVideoOrMiniGames(nullptr);
        for (UnlockToolType type : {kUnlockToolTypeTool, kUnlockToolTypeCloth})
            treatment->showToolTip(engine::Node::create(), type, 1);
        for (bool afterUnlock : {false, true}) {
            for (bool unlocked : {false, true})
                treatment->addChild(GR_WelcomePeopleTalk::create(1, unlocked, afterUnlock));
        }
        treatment->showCelebration();
        for (const char* hint : {"common/ui_jt.png", "common/ui_finger.png"})
            treatment->addChild(GR_PromptSp::spriteWithFileName(hint));
        host.step(salontest::framesFor(1.0));
    }
};

TEST_F(WidgetPictures, EveryPictureOfEveryVariantLoads) {
    openEveryVariant(false);
    openEveryVariant(true);
    std::vector<std::string> failed;
    // Two wordings report a failed load, so both are searched. Comparing the collected lines with
    // an empty list makes a failure print them, not just their number.
    for (const char* report : {"failed to load picture", "cannot be loaded"}) {
        for (const auto& line : host.logs().linesContaining(report))
            failed.push_back(line.text);
    }
    EXPECT_EQ(failed, std::vector<std::string>{});
}

}  // namespace
