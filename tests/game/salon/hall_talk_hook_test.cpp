/*
 * Drives the real stage map through initWelcomePeopleSp() and checks three things together: how
 * many talks are in the scene, whether the map and its back button take input, and what the store
 * holds. The fixture launches the game itself, swaps in the map scene and finds the back button by
 * its picture.
 */
#include <gtest/gtest.h>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/SalonWidgetTestSupport.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using testsupport::NodeFinder;
using testsupport::TestHost;

// The stage map's talk hook: a customer's first visit shows her line over the map, and closing
// it marks the visit and gives the map its touches and back button back.
namespace {

constexpr const char* kFirstVisit = "LevelIndexCarIn_1";

class HallTalkHook : public testing::Test {
protected:
    void SetUp() override {
        host.setFrameSize({640, 960});
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        host.director()->replaceScene(GR_HallScene::scene());
        host.step();
        map = host.findFirst<GR_HallScene>();
        ASSERT_NE(map, nullptr);
        for (auto* item : NodeFinder::allOfType<engine::MenuItemImage>(host.runningScene())) {
            if (auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
                picture && picture->getTextureName() == "anniu1.png")
                back = item;
        }
        ASSERT_NE(back, nullptr);
    }
    std::size_t talksShowing() const { return host.findAll<GR_WelcomePeopleTalk>().size(); }
    void tap(const Vec2& point) {
        host.input().tap(point);
        host.step();
    }

    // Declared before host, so it is constructed first and destroyed after it.
    SalonApp app;
    TestHost host;
    GR_HallScene* map = nullptr;
    engine::MenuItemImage* back = nullptr;
};

TEST_F(HallTalkHook, AFirstVisitShowsTheLineOnceAndClosingItGivesTheBackButtonBack) {
    // Two calls before a frame has run must still give a single talk.
    map->initWelcomePeopleSp();
    map->initWelcomePeopleSp();
    host.step();
    EXPECT_EQ(talksShowing(), 1u);
    EXPECT_FALSE(host.findByPicture("MiniGameTip/ui_dhnr1.png").empty());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(map->isTouchEnabled());
    host.step(salontest::framesFor(1.0));

    // The tap lands on the back button, yet it only closes the talk: no button sound is played.
    tap(salontest::centreOf(back));
    EXPECT_EQ(talksShowing(), 0u);
    EXPECT_EQ(salontest::effectsPlayed("sub_button.wav"), 0u);
    // Reloading drops what is only in memory, so the 1 read next was really written out.
    host.store()->reloadFromDisk();
    EXPECT_EQ(host.store()->getIntegerForKey(kFirstVisit, 0), 1);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(map->isTouchEnabled());

    map->initWelcomePeopleSp();
    host.step();
    EXPECT_EQ(talksShowing(), 0u);
    tap(salontest::centreOf(back));
    EXPECT_EQ(salontest::effectsPlayed("sub_button.wav"), 1u);
    EXPECT_EQ(host.findFirst<GR_HallScene>(), nullptr);
}

TEST_F(HallTalkHook, AVisitedCustomerGetsNoTalk) {
    // The map already exists here, so the mark has to be read when the talk is asked for.
    GameSharedService::getGameInstance()->setLevelIndexCarIn(1, 1);
    map->initWelcomePeopleSp();
    host.step();
    EXPECT_EQ(talksShowing(), 0u);
    EXPECT_TRUE(back->isEnabled());
}

}  // namespace
