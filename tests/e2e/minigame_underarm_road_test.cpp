/*
 * Takes one lock tip from the treatment through a full game and back, with the pop-up buttons
 * found by picture as the fixture's tapWhenWorking does it. The treatment's player brings the
 * scene to the tip, e2eplay plays the game, and the treatment's player then confirms that the next
 * step has opened. The order is fixed, since each pop-up appears after the button before it was
 * pressed.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/MiniGamePlayers.h"
#include "engine/ui/MenuItemImage.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "game/treatments/UnderarmTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResultLayer.h"

using underarmtest::Scene;

// Bird fly started from the underarm treatment's band-aid lock tip and played to a win by a
// scripted player: the salon result's done opens the band-aid.
namespace {

class UnderarmToBirdFly : public underarmtest::UnderarmTest {
protected:
    void tapWhenWorking(const std::string& picture) {
        host.step(40);
        engine::MenuItemImage* button = nullptr;
        for (engine::Sprite* sprite : host.findByPicture(minigametest::common(picture))) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent());
            if (item && item->getNormalImage() == sprite)
                button = item;
        }
        ASSERT_NE(button, nullptr) << picture;
        host.input().tap(roadtest::worldCentre(button));
        host.step();
    }
};

TEST_F(UnderarmToBirdFly, AWonGameFromTheBandAidTipOpensTheBandAid) {
    player.playUpTo(Scene::kRazorTag);
    ASSERT_FALSE(HasFatalFailure());
    const uint64_t f = player.hit(Scene::kRazorTag);
    // Counted from the frame of the razor step's hit, so the icon is tapped at the same point of
    // the scene however long the earlier steps took.
    stepTo(f + 96);
    player.tapBandAidIcon();
    player.tapTipMainButton();
    ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr);
    EXPECT_EQ(targetScore, 500);
    EXPECT_FALSE(isMiniGamePractice);
    tapWhenWorking("start.png");
    host.step(40);
    ASSERT_TRUE(e2eplay::playBirdFly(host, true, 500));
    tapWhenWorking("ok1.png");
    auto* result = host.findFirst<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_GE(result->getScore(), 500);
    // The scripted play guarantees at least 500 points but no exact score, so the expected coins
    // are worked out from the score actually shown.
    EXPECT_EQ(result->getCoins(), MiniGameContract::defaultCoins(2, result->getScore()));
    tapWhenWorking("done1.png");
    EXPECT_EQ(host.sceneStack().size(), 1u);
    ASSERT_TRUE(host.stepUntil([&] { return player.isCurrent(Scene::kBandAidTag); }, 120));
    EXPECT_EQ(player.picture("unlock/gficon.png"), nullptr);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
}

}  // namespace
