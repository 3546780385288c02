/*
 * Launches real mini games with one picture withheld from the assets and checks that each logs the
 * gap, still reaches its game over and still opens its result. GamesWithoutAPicture reads its row
 * through GetParam twice: before the launch to withhold the picture, and in the test to choose the
 * game. Two further tests stand apart: one expects no follow camera without a node, the other
 * works out draw ranges from picture heights without starting a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/SalonApp.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/RealGameTestSupport.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Ball.h"
#include "minigames/games/BirdFollow.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/MiniGameFishingScene.h"

namespace {

struct MissingPicture {
    int id;
    std::string picture;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the row's namespace.
std::ostream& operator<<(std::ostream& out, const MissingPicture& row) {
    return out << row.id << " " << row.picture;
}

class GamesWithoutAPicture : public minigametest::RealGameTest,
                             public ::testing::WithParamInterface<MissingPicture> {
protected:
    void beforeLaunch() override { useAssetsWithout({GetParam().picture}); }
    // Ends a game that 600 frames did not end.
    void endIt(int id) {
        if (id == 4) {
            auto* game = host.findFirst<MiniGameBreakOutScene>();
            // The bound counts every ball made, lost ones included, so those already lost are
            // skipped rather than lost twice.
            for (int index = 0; index < game->getBallsCreated(); ++index) {
                if (!game->ballAt(index)->getIsLost())
                    game->loseBall(game->ballAt(index));
            }
        }
    }
};

TEST_P(GamesWithoutAPicture, LeaveTheElementOutWithALineAndStillPlayToTheirEnd) {
    const MissingPicture row = GetParam();
    startRealGame(row.id);
    host.step(3);
    // Tap and hold about the screen as a player would.
    for (int tapNumber = 0; tapNumber < 6; ++tapNumber) {
        // A tap runs one frame itself, so each round is 1 + 99 = 100 frames and the six rounds
        // make 600.
        tap({320, 480});
        host.step(99);
    }
    if (!gameOverShows())
        endIt(row.id);
    ASSERT_TRUE(host.stepUntil([&] { return gameOverShows(); }, 3000));
    confirmGameOver();
    EXPECT_NE(result(), nullptr);
    EXPECT_TRUE(host.logs().hasLineContaining("\"" + row.picture + "\" cannot be made")) << row.picture;
}

INSTANTIATE_TEST_SUITE_P(OnePerGame, GamesWithoutAPicture,
                         ::testing::Values(MissingPicture{2, MiniGameUtil::getBirdFlyPath("n1.png")},
                                           MissingPicture{2, MiniGameUtil::getBirdFlyPath("qianjing.png")},
                                           MissingPicture{4, MiniGameUtil::getBreakOutPath("hengtiao.png")},
                                           MissingPicture{4, MiniGameUtil::getBreakOutPath("qiu.png")},
                                           MissingPicture{5, MiniGameUtil::getFishingPath("gou.png")},
                                           MissingPicture{5, MiniGameUtil::getFishingPath("chuan.png")},
                                           MissingPicture{7, MiniGameUtil::getCardMemoryPath("p19.png")}));

TEST(BirdFollowFault, ACameraWithoutAFollowedNodeIsNotMade) {
    EXPECT_EQ(BirdFollow::create(nullptr, engine::Rect(0, 0, 100, 100)), nullptr);
}

// The draws of the pick-up and fish heights need a range that is not empty at every design size.
class HeightBands : public minigametest::RealGameTest {};

TEST_F(HeightBands, AreNotEmptyAtEveryDesignSizeWithTheTablesPictures) {
    auto heightOf = [](const std::string& file) {
        // The sprite is dereferenced at once, so each file asked for below has to load.
        return engine::Sprite::create(file)->getContentSize().height;
    };
    const float heart = heightOf(MiniGameUtil::getBirdFlyPath("xin.png"));
    const float storm = heightOf(MiniGameUtil::getBirdFlyPath("wuyun.png"));
    const float sea = heightOf(MiniGameUtil::getFishingPath("sea.png"));
    float tallestFish = 0;
    // The tallest fish leaves the narrowest band, so one check with it covers all sixteen
    // pictures.
    for (int type = 1; type <= 16; ++type)
        tallestFish = std::max(tallestFish,
                               heightOf(MiniGameUtil::getFishingPath("y" + std::to_string(type) + ".png")));
    // 640 x 960 and 720 x 960 share their height.
    for (float height : {960.0f, 1137.78f, 1280.0f}) {
        // Both ends are cut to whole numbers first, and equal ends pass. At 960 the lower end is
        // 336 and the upper is 760 less the heart's height, so a heart up to 424 high fits.
        EXPECT_LE(static_cast<int>(0.35f * height), static_cast<int>(height - 200 - heart)) << height;
        EXPECT_LE(static_cast<int>(0.5f * height), static_cast<int>(height - 200 - storm)) << height;
        // The sea picture's own height counts only while it is below the cap, which is 660 at 960
        // and floor(837.78) = 837 at 1137.78.
        const float seaTop = std::min(sea, std::floor(height - 300));
        EXPECT_LE(static_cast<int>(0.1f * height), static_cast<int>(seaTop - 2 * tallestFish)) << height;
    }
}

}  // namespace
