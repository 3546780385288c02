/*
 * Checks the pop-ups by tapping them and reading the nodes, the scene stack, the store and the
 * log. A prize record goes into the shared service first; the box built afterwards takes it from
 * there and, on a win, writes its key to the store. Box and level scenes are added as children of
 * a running game, so a box's done button is judged by how many real scenes it pops, and the
 * level's by which node it removes. The backdrop tests add layers to the running scene and watch
 * whether touches pass through, while the digit label test launches a host of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "minigames/framework/MiniGameBoxScene.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameLevel.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGamePropInfo.h"
#include "minigames/framework/MiniGameSharedService.h"

using engine::Vec2;
using minigametest::centreOf;
using minigametest::common;
using MINIGAMEUI::MiniGamePopLayer;
using testsupport::TestMiniGame;

// The shared service, the prize box and the level pop-up over a running game, the modal
// backdrop and the digit label.
namespace {

class Popups : public minigametest::MiniGameTest {
protected:
    // [treatment, hub, test game], the game running.
    engine::Scene* runGame() {
        // Id 5 has to be registered before the push below asks the registry to build it.
        TestMiniGame::installUnder(5);
        openHub();
        pushInInput([] { return MiniGameRegistry::createScene(5); });
        return host.runningScene();
    }
    // The closed boxes, left to right.
    static std::vector<engine::Node*> boxes(MiniGameBoxScene* box) {
        std::vector<engine::Node*> items;
        for (engine::Sprite* sprite : testsupport::NodeFinder::byPicture(box, common("xz1.png"))) {
            // The picture alone is not enough: a sprite counts only when it is visible and sits
            // directly in a menu item. The item is returned, not the sprite, because it carries
            // the position in the panel and is what the tests tap.
            if (dynamic_cast<engine::MenuItem*>(sprite->getParent()) && sprite->isVisible())
                items.push_back(sprite->getParent());
        }
        return items;
    }
    // Takes the first match, so call it only while a done1.png picture is in the tree.
    engine::Vec2 doneButton() const { return centreOf(host.findByPicture(common("done1.png")).at(0)); }
};

TEST_F(Popups, TheSharedServiceHoldsOnePrizeRecord) {
    MiniGameSharedService* service = MiniGameSharedService::getGameInstance();
    EXPECT_EQ(service->getMaxCoins(), 50);
    service->setPropInfoNode(nullptr);
    EXPECT_EQ(service->getPropInfoNode(), nullptr);

    // The baseline is taken with the service empty. A record still held there would be freed by
    // the next set and hide the new one in the count.
    const std::size_t live = engine::Ref::liveCount();
    service->setPropInfoNode(MiniGamePropInfo::create());
    // A frame passes before the count, so a record that is still alive is one the service keeps.
    host.step();
    EXPECT_EQ(engine::Ref::liveCount(), live + 1);
    MiniGamePropInfo* record = service->getPropInfoNode();
    EXPECT_EQ(record->getPicName(), "");
    EXPECT_EQ(record->getKeyName(), "");
    EXPECT_EQ(record->getBoxNum(), 1);
    service->setPropInfoNode(MiniGamePropInfo::create());
    host.step();
    EXPECT_EQ(engine::Ref::liveCount(), live + 1) << "the old record is freed";
    // No step is needed: the service held the last reference, so the record goes at once.
    service->setPropInfoNode(nullptr);
    EXPECT_EQ(engine::Ref::liveCount(), live);
}

TEST_F(Popups, AWonBoxOpensInFiveFramesStoresThePrizeAndItsDonePopsTwice) {
    MiniGamePropInfo* prize = MiniGamePropInfo::create();
    prize->setPicName(common("jinbi1.png"));
    prize->setKeyName("TOY_BEAR");
    MiniGameSharedService::getGameInstance()->setPropInfoNode(prize);
    engine::Scene* game = runGame();
    // With one box there is nothing to choose, so building the scene must not draw a number and
    // shift the sequence for later users.
    const uint64_t drawsBefore = host.random().drawCount();
    game->addChild(MiniGameBoxScene::scene(1), 10);
    EXPECT_EQ(host.logs().countLines("10"), 1u);
    EXPECT_EQ(host.random().drawCount(), drawsBefore);
    MiniGameBoxScene* box = host.findFirst<MiniGameBoxScene>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getDoneMenu()->isVisible());
    host.step(20);

    ASSERT_EQ(boxes(box).size(), 1u);
    tap(centreOf(boxes(box).at(0)));
    const uint64_t chosen = host.frame();
    EXPECT_EQ(box->getBoxState(), MiniGameBoxScene::kOpening);
    // Held by pointer while it still shows xz1.png. The opening changes its picture, so a later
    // search by that name would miss it.
    engine::Sprite* opened = host.findByPicture(common("xz1.png")).at(0);
    // Counted from the choice: 31 frames bring the box to its opening scale and to height 336
    // (0.35 of 960). Each further 6 steps then show the next picture, xz2.png at chosen + 37 and
    // xz5.png at chosen + 55.
    host.step(31);
    EXPECT_FLOAT_EQ(opened->getScale(), 0.85f);
    EXPECT_NEAR(opened->getPositionY(), 0.35f * 960, 1e-3);
    for (int frame = 2; frame <= 5; ++frame) {
        host.step(6);
        EXPECT_EQ(opened->getTextureName(), common("xz" + std::to_string(frame) + ".png")) << frame;
    }
    // The wait starts at chosen + 55 and should end 4 frames later; the 40 is only an upper limit.
    host.stepUntil([&] { return box->getBoxState() == MiniGameBoxScene::kShowingOutcome; }, 40);
    // The choice's own frame counts as the first update after it.
    EXPECT_EQ(host.frame(), chosen + 59);
    EXPECT_TRUE(shows(common("congrat.png")));
    EXPECT_TRUE(box->getDoneMenu()->isVisible());
    // Rereading from disk drops what is held only in memory, so the check below proves that the
    // prize was written out.
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("TOY_BEAR"));

    // From chosen + 59 this is 119 steps. The button is already visible but stays disabled until
    // the next one, 120 frames or two seconds after the outcome appeared.
    host.step(static_cast<int>(chosen + 178 - host.frame()));
    EXPECT_FALSE(box->getDoneMenu()->isEnabled());
    host.step();
    EXPECT_TRUE(box->getDoneMenu()->isEnabled());
    tap(doneButton());
    // Both the game and the hub are popped, which takes the stack from three scenes to one.
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(host.runningScene(), treatment->getParent());
}

TEST_F(Popups, ALostBoxOfTwoShowsSorryStoresNothingAndPopsOnce) {
    MiniGamePropInfo* prize = MiniGamePropInfo::create();
    prize->setKeyName("TOY_BEAR");
    MiniGameSharedService::getGameInstance()->setPropInfoNode(prize);
    engine::Scene* game = runGame();
    // The script has to be in place before the scene is built, because the winner is drawn then.
    // The drawn 11 becomes the winner tag and the tap goes to the left box, so the loss does not
    // depend on chance.
    host.random().scriptValues({11});
    game->addChild(MiniGameBoxScene::scene(2), 10);
    MiniGameBoxScene* box = host.findFirst<MiniGameBoxScene>();
    EXPECT_EQ(box->getWinnerTag(), 11);
    host.step(20);
    std::vector<engine::Node*> closed = boxes(box);
    ASSERT_EQ(closed.size(), 2u);
    const float panelWidth = box->getPanel()->getContentSize().width;
    EXPECT_NEAR(closed[0]->getPositionX(), 0.3f * panelWidth, 1e-3);
    EXPECT_NEAR(closed[1]->getPositionX(), 0.7f * panelWidth, 1e-3);
    tap(centreOf(closed[0]));
    engine::Sprite* opened = host.findByPicture(common("xz1.png")).at(0);
    // The same 55 frames after which a won box shows xz5.png; a lost one stands at xz3.png.
    host.step(31 + 6 * 4);
    EXPECT_EQ(opened->getTextureName(), common("xz3.png"));
    host.stepUntil([&] { return box->getBoxState() == MiniGameBoxScene::kDone; }, 200);
    EXPECT_TRUE(shows(common("sorry.png")));
    EXPECT_FALSE(host.store()->getBoolForKey("TOY_BEAR"));
    host.step();
    tap(doneButton());
    // A loss pops only the game, so the hub is on top again.
    EXPECT_EQ(host.sceneStack().size(), 2u);
}

TEST_F(Popups, ThreeBoxesStandAtQuartersOfThePanel) {
    engine::Scene* game = runGame();
    game->addChild(MiniGameBoxScene::scene(3), 10);
    MiniGameBoxScene* box = host.findFirst<MiniGameBoxScene>();
    const float panelWidth = box->getPanel()->getContentSize().width;
    std::vector<engine::Node*> closed = boxes(box);
    ASSERT_EQ(closed.size(), 3u);
    // Three boxes stand at 0.25, 0.5 and 0.75 of the width, while a pair stands at 0.3 and 0.7, so
    // the two layouts do not share one formula.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(closed[i]->getPositionX(), (i + 1) * 0.25f * panelWidth, 1e-3) << i;
}

TEST_F(Popups, TheLevelPopUpShowsTheGamesLevelAndOkLeavesItsSceneNode) {
    engine::Scene* game = runGame();
    // Game 9 shows a drawn "0", since zero is a level like any other. Id 0 has no level, so its
    // label stays empty and the log gets the line counted after the loop.
    const struct {
        int gameId;
        std::string digits;
    } rows[] = {{3, "5"}, {9, "0"}, {8, "10"}, {0, ""}};
    for (const auto& row : rows) {
        globle_GameId = row.gameId;
        engine::Scene* node = MiniGameLevel::scene();
        game->addChild(node, 10);
        MiniGameLevel* level = host.findFirst<MiniGameLevel>();
        MiniGameImageLabelSprite* label =
            testsupport::NodeFinder::allOfType<MiniGameImageLabelSprite>(level).at(0);
        EXPECT_EQ(minigametest::digitsOf(label), row.digits) << row.gameId;
        if (row.gameId == 3) {
            EXPECT_TRUE(shows(common("shuzi2-5.png")));
        }
        host.step(20);
        tap(centreOf(host.findByPicture(common("mok1.png")).at(0)));
        EXPECT_EQ(host.findFirst<MiniGameLevel>(), nullptr);
        EXPECT_EQ(node->getParent(), game);
        // The button removes the level layer but not the scene node around it, so the test takes
        // that out before the next row.
        node->removeFromParent();
    }
    EXPECT_EQ(host.logs().countLines("MiniGameLevel: no level known for game 0; none shown"), 1u);
}

class Backdrop : public Popups {
protected:
    void SetUp() override {
        // Comes first because the running scene read below exists only once the base has launched
        // the host.
        Popups::SetUp();
        scene = host.runningScene();
    }
    // The parent owns the layer, so the returned pointer is good only while the layer stays there.
    // After a tap on a self-dismissing one it must not be used, which is why the test below
    // searches by type.
    MiniGamePopLayer* addBackdrop(engine::Node* parent, bool selfDismiss) {
        MiniGamePopLayer* backdrop = MiniGamePopLayer::create();
        backdrop->setIsSelfDismiss(selfDismiss);
        parent->addChild(backdrop, 5);
        return backdrop;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(Backdrop, HiddenOrUnderAHiddenParentItLetsTapsThrough) {
    MiniGamePopLayer* hidden = addBackdrop(scene, false);
    hidden->setVisible(false);
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent, 6);
    addBackdrop(parent, false);
    parent->setVisible(false);
    // One tap covers both cases: if either layer swallowed it, nothing would arrive beneath. The
    // second layer is itself visible and lets the tap by only because its parent is not.
    tap({320, 480});
    EXPECT_EQ(touchesBeneath(), 1u);
    EXPECT_FALSE(hidden->isTouched());
}

TEST_F(Backdrop, ItStaysAfterFiveTapsUnlessSelfDismissingWhenTheFirstRemovesItAndIsSwallowed) {
    MiniGamePopLayer* staying = addBackdrop(scene, false);
    tap({320, 480});
    EXPECT_TRUE(staying->isTouched());
    for (int i = 0; i < 4; ++i)
        tap({100, 100});
    EXPECT_EQ(staying->getParent(), scene);
    staying->removeFromParent();

    addBackdrop(scene, true);
    tap({320, 480});
    EXPECT_TRUE(host.findAll<MiniGamePopLayer>().empty());
    // The tap that dismisses the layer is swallowed as well, so it does not also press what lies
    // below.
    EXPECT_EQ(touchesBeneath(), 0u);
}

// Records each callback with the layer's own running state.
class Watcher : public engine::Ref {
public:
    void entered(engine::Node* node) { calls.push_back(node->isRunning() ? "enter running" : "enter"); }
    void exited(engine::Node* node) { calls.push_back(node->isRunning() ? "exit running" : "exit"); }
    std::vector<std::string> calls;
};

// The running flag tells the order: the layer already runs when the enter callback comes and no
// longer runs when the exit callback comes.
TEST_F(Backdrop, EnterAndExitSelectorsGetTheLayerAfterItsOwnStep) {
    Watcher watcher;
    MiniGamePopLayer* backdrop = MiniGamePopLayer::create();
    backdrop->setTarget(&watcher);
    // The cast turns a Watcher member into the engine's general selector type, so the target set
    // above has to be a Watcher whenever the selector is called.
    backdrop->setOnEnterSelector(static_cast<engine::NodeCallSelector>(&Watcher::entered));
    backdrop->setOnExitSelector(static_cast<engine::NodeCallSelector>(&Watcher::exited));
    scene->addChild(backdrop);
    backdrop->closeView(static_cast<engine::Node*>(nullptr));
    EXPECT_EQ(watcher.calls, (std::vector<std::string>{"enter running", "exit"}));
}

TEST_F(Backdrop, TheBuildersBackButtonRemovesTheLayerAndItsBackgroundFromAnotherScene) {
    engine::Scene* other = engine::Scene::create();
    // This scene is never shown or given a parent, so the extra reference keeps it alive across
    // the steps; the release at the end balances it.
    other->retain();
    const std::string background = common("boxBar.png");
    const std::string title = common("bar1.png");
    const std::string back = common("guanbi1.png");
    MiniGamePopLayer* dialog = MiniGamePopLayer::create(background.c_str(), other, title.c_str(),
                                                        back.c_str(), nullptr, nullptr, nullptr, nullptr);
    // Its parent is its only owner.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder, 5);
    holder->addChild(dialog);
    host.step();
    // The dialog sits in holder and its background in other, so the back button has two parents to
    // clear.
    ASSERT_EQ(other->getChildrenCount(), 1u);
    tap(centreOf(host.findByPicture(common("guanbi1.png")).at(0)));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    other->release();
}

TEST(DigitLabel, LaysOutTheRowByAlignmentAndReplacesEveryGlyph) {
    testsupport::TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    // Only the ten digits get a picture, which leaves '-' unmapped for the last case.
    for (char digit = '0'; digit <= '9'; ++digit)
        label->mapTextWithImageName(digit, common(std::string("time_") + digit + ".png"));
    // Starts from a centred anchor, so the checks for zero in the loop show that the layout resets
    // it.
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setTextWithSpace("120", 0, kMiniGameImageLabelSpriteFileTypeImage,
                            kMiniGameImageLabelSpriteTextAlignmentLeft);
    ASSERT_EQ(label->getChildrenCount(), 3u);
    const float w = label->getChildren().at(0)->getContentSize().width;
    // Three glyphs without spacing make a row 3w wide. It starts at 0 for left, at -1.5w for
    // centre, and at -3w for the value 2, where the last glyph ends at the label's origin.
    const struct {
        MiniGameImageLabelSpriteTextAlignment alignment;
        float first;
    } rows[] = {{kMiniGameImageLabelSpriteTextAlignmentLeft, 0},
                {kMiniGameImageLabelSpriteTextAlignmentCenter, -1.5f * w},
                {static_cast<MiniGameImageLabelSpriteTextAlignment>(2), -3 * w}};
    for (const auto& row : rows) {
        label->setTextWithSpace("120", 0, kMiniGameImageLabelSpriteFileTypeImage, row.alignment);
        EXPECT_EQ(label->getAnchorPoint(), Vec2::ZERO);
        for (int j = 0; j < 3; ++j) {
            engine::Node* glyph = label->getChildren().at(j);
            EXPECT_FLOAT_EQ(glyph->getPositionX(), row.first + j * w) << row.alignment << " " << j;
            EXPECT_EQ(glyph->getAnchorPoint(), Vec2::ZERO);
        }
    }
    EXPECT_EQ(minigametest::digitsOf(label), "120");
    // A shorter text and then an empty one show that old glyphs are removed: the child count goes
    // from three to one to none.
    label->setTextWithSpace("7", 0, kMiniGameImageLabelSpriteFileTypeImage,
                            kMiniGameImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(minigametest::digitsOf(label), "7");
    label->setTextWithSpace("", 0, kMiniGameImageLabelSpriteFileTypeImage,
                            kMiniGameImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getChildrenCount(), 0u);

    // An unmapped character is logged and skipped, and the rest of the text is still drawn.
    label->setTextWithSpace("-5", 0, kMiniGameImageLabelSpriteFileTypeImage,
                            kMiniGameImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(minigametest::digitsOf(label), "5");
    EXPECT_EQ(host.logs().linesContaining("MiniGameImageLabelSprite: no picture mapped for '-'").size(), 1u);
}

}  // namespace
