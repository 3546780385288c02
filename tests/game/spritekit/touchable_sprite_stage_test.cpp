/*
 * Puts a draggable sprite on a scene, lets real taps push the mini-game hub over it and pop it
 * again, and checks what the sprite reports. The journal is the shared state: the sprite writes to
 * it as its delegate, and the tests read or clear it. Opening and closing the hub both assert the
 * depth of the scene stack, so each trip must be finished before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "game/spritekit/DragJournal.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "sceneframework/TQIAPScene.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using spritekittest::DragJournal;

// A tool on a salon scene that goes under the mini-game hub and comes back: the gift button
// pushes the hub, the hub's close button pops it.
namespace {

using Reports = std::vector<std::string>;

class ToolScene : public TQIAPScene {
public:
    static ToolScene* create(DragJournal* journal) {
        auto* scene = new ToolScene();
        // Set before init(), which hands the journal to the tool as its delegate; set later, the
        // tool would have been given null.
        scene->journal = journal;
        if (!scene->init()) {
            // The scene has not been autoreleased yet, so on failure it is still owned here and is
            // deleted directly.
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }

    bool init() override {
        if (!TQIAPScene::init())
            return false;
        gift = addMiniGameButton(this);
        gift->getParent()->setPosition(100, 860);
        tool = KVTouchableSprite::create("CloseNormal.png");
        tool->setDelegate(journal);
        tool->setPosition(320, 400);
        addChild(tool);
        return true;
    }

    DragJournal* journal = nullptr;
    engine::MenuItemImage* gift = nullptr;
    KVTouchableSprite* tool = nullptr;
};

class TouchableSpriteOnTheStage : public testing::Test {
protected:
    void SetUp() override {
        host.setFrameSize({640, 960});
        // salon is filled in by this callback, so it stays null until the launch has run it.
        ASSERT_TRUE(host.launchWithScene([this] {
            engine::Scene* scene = engine::Scene::create();
            salon = ToolScene::create(&journal);
            scene->addChild(salon);
            return scene;
        }));
        host.step();
    }

    void tap(const Vec2& point, int id = 0) {
        host.input().tap(point, id);
        host.step();
    }
    void openHub() {
        // The hub's taps use ids 5 and 6, so they cannot be taken for finger 0, which one test
        // keeps down while the hub opens.
        tap(spritekittest::centreOf(salon->gift), 5);
        ASSERT_EQ(host.sceneStack().size(), 2u);
        ASSERT_FALSE(testsupport::NodeFinder::allOfType<MiniGameMainPage>(host.runningScene()).empty());
    }
    // The hub pops 36 frames after its close button's tap.
    void closeHub() {
        std::vector<engine::Sprite*> close = host.findByPicture("MiniGames/UICommon/guanbi1.png");
        ASSERT_EQ(close.size(), 1u);
        tap(spritekittest::centreOf(close[0]), 6);
        host.step(36);
        ASSERT_EQ(host.sceneStack().size(), 1u);
    }
    Vec2 toolCentre() const { return spritekittest::centreOf(salon->tool); }

    testsupport::TestHost host;
    DragJournal journal;
    ToolScene* salon = nullptr;
};

TEST_F(TouchableSpriteOnTheStage, AfterThreeTripsToTheHubOneTouchGivesOneStart) {
    for (int trip = 0; trip < 3; ++trip) {
        openHub();
        closeHub();
    }
    // If each of the three returns added a listener without the old one going, the count would be
    // 4 here.
    EXPECT_EQ(spritekittest::listenersOf(salon->tool, engine::EventListener::Type::TouchOneByOne), 1u);
    host.input().touchBegan(toolCentre());
    host.step();
    EXPECT_EQ(journal.reports, (Reports{"start", "start+touch"}));
}

TEST_F(TouchableSpriteOnTheStage, UnderTheHubTheToolGetsNothing) {
    const Vec2 where = toolCentre();
    openHub();
    // Had the tool followed this drag, its x would end near 360 instead of the 320 checked after
    // the hub closes.
    host.input().drag(where, where + Vec2(40, 0), 3);
    host.step(4);
    EXPECT_EQ(journal.reports, Reports{});
    closeHub();
    EXPECT_EQ(salon->tool->getPosition(), Vec2(320, 400));
}

TEST_F(TouchableSpriteOnTheStage, ADragCutByThePushEndsSilentlyAndTheNextTouchStartsAfresh) {
    const Vec2 where = toolCentre();
    host.input().touchBegan(where, 0);
    host.step();
    ASSERT_EQ(journal.reports, (Reports{"start", "start+touch"}));

    // Drops the start pair, so the empty list expected below covers just the time from the push to
    // the return.
    journal.clear();
    openHub();
    // Finger 0 is still down from before the push; its move and end now arrive while the hub is on
    // top.
    host.input().touchMoved(where + Vec2(20, 0), 0);
    host.step();
    host.input().touchEnded(where + Vec2(20, 0), 0);
    host.step();
    closeHub();
    EXPECT_EQ(journal.reports, Reports{});
    EXPECT_FALSE(salon->tool->isDragging());

    // A new finger on the tool's present centre gives a full start and end, with no move pair
    // because a tap does not travel.
    tap(toolCentre(), 1);
    EXPECT_EQ(journal.reports, (Reports{"start", "start+touch", "end", "end+touch"}));
}

}  // namespace
