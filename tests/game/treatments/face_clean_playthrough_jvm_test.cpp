/*
 * Plays the whole face treatment in one go, from the first tool to the celebration and on to the
 * result scene, then checks that the stage's pass has reached the disk.
 */
#include <gtest/gtest.h>

#include "core/GameSharedService.h"
#include "game/treatments/FaceCleanTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/UI_CheerfulBalloon.h"

using facetest::Face;
using facetest::Step;

namespace {

class FaceCleanPlaythrough : public facetest::FaceCleanTest {};

}  // namespace

TEST_F(FaceCleanPlaythrough, AllTenStepsEndInTheResultSceneWithTheStagePassed) {
    // Set before playing, as the locked brush would otherwise stop the run halfway.
    player->unlockBrush = [&] { openBrushByGame(); };
    player->playUpTo(Step::End);
    EXPECT_TRUE(host.stepUntil([&] { return host.findFirst<UI_CheerfulBalloon>() != nullptr; }, 61));
    EXPECT_TRUE(host.stepUntil([&] { return host.findFirst<GR_DisplayScene>() != nullptr; }, 600));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 3);
    EXPECT_TRUE(storedOnDisk("LEVEL_3_PASSED_1"));
}
