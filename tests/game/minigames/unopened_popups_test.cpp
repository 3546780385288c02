/*
 * Runs pop-ups and framework layers inside a started game scene and checks what they do to the
 * scene tree, the shared record, the stored balance and the sounds. Nodes are put in, and buttons
 * pressed, through input events queued on the director, so nothing happens until the host steps a
 * frame. One fixture starts the game and remembers its scene, since some buttons replace the
 * running scene. A second fixture launches with one picture left out of the assets, to show that
 * the count-down's timing does not depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/minigames/GameSceneTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomPopLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGamePropInfo.h"
#include "minigames/framework/MiniGamePurchaseFinishedDelegate.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameTapLayer.h"

using minigametest::common;
using minigametest::digitsOf;
using minigametest::HubView;
using testsupport::NodeFinder;
using testsupport::TestMiniGame;

// The prop and gem pop-ups, opened over a running game as a game would, and the framework's
// faults: a count-down without its picture and a game layer that cannot be made.
namespace {

// Keeps the sender of each call in order, so one comparison with a vector checks both how often
// the delegate was called and with what.
struct PurchaseRecorder : MiniGamePurchaseFinishedDelegate {
    void purchaseFinished(engine::Node* sender) override { senders.push_back(sender); }
    std::vector<engine::Node*> senders;
};

class UnopenedPopUps : public minigametest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        startGame(7, TestMiniGame::breakOutRow());
        // Remembered here because the win and play buttons lead to the hub, after which the
        // running scene is a different one.
        gameScene = host.runningScene();
    }
    // `node` added to the game scene at z 50 in the next frame's input phase.
    void addToGame(engine::Node* node) {
        // The lambda captures this local copy rather than the fixture, so the event works on the
        // scene as it was when queued.
        engine::Scene* scene = gameScene;
        host.director()->queueInputEvent([scene, node] { scene->addChild(node, 50); });
        // The node has no parent until the queued event runs inside the step, so the extra
        // reference keeps it alive until then. The release afterwards gives back just this
        // reference and leaves the node to its new parent.
        node->retain();
        host.step();
        node->release();
    }
    // Presses the button showing `picture` in the next frame's input phase.
    void press(const std::string& picture) {
        // The button is looked up before the step. A failed ASSERT returns from this helper alone,
        // so the calling test still runs on and reports its own failures too.
        engine::MenuItemImage* item = button(picture);
        ASSERT_NE(item, nullptr) << picture;
        host.director()->queueInputEvent([item] { item->activate(); });
        host.step();
    }

    engine::Scene* gameScene = nullptr;
};

TEST_F(UnopenedPopUps, ThePropPopUpSetsTheRecordAndItsButtonsRemoveOnlyItsLayerSilently) {
    // Both buttons must leave the same state behind, so each gets a fresh record and a fresh
    // pop-up over the same game scene.
    for (const char* picture : {"buy1.png", "x1.png"}) {
        MiniGamePropInfo* info = MiniGamePropInfo::create();
        engine::Scene* node = MiniGameCommomPopLayer::scene(info);
        addToGame(node);
        // Building and adding the pop-up is enough to put its record into the shared game
        // instance; no button has been pressed yet.
        EXPECT_EQ(MiniGameSharedService::getGameInstance()->getPropInfoNode(), info);
        // The sound count grows over the whole test, so silence is shown by an unchanged count and
        // not by zero.
        const std::size_t sounds = minigametest::buttonSounds();
        press(picture);
        EXPECT_EQ(host.findFirst<MiniGameCommomPopLayer>(), nullptr) << picture;
        // Just the inner layer goes. The scene node that wrapped it stays a child of the game
        // scene, which also keeps this pointer valid.
        EXPECT_EQ(node->getParent(), gameScene);
        EXPECT_EQ(minigametest::buttonSounds(), sounds);
    }
    addToGame(MiniGameCommomPopLayer::scene(MiniGamePropInfo::create()));
    press("win1.png");
    // One step more than the press itself is taken before the hub is looked for in the running
    // scene.
    host.step();
    EXPECT_NE(HubView(host.runningScene()).page(), nullptr);
    // Leaving for the hub does not clear the record.
    EXPECT_NE(MiniGameSharedService::getGameInstance()->getPropInfoNode(), nullptr);
}

TEST_F(UnopenedPopUps, TheGemPopUpSpendsAnEqualBalanceAndGoesWhole) {
    // The balance equals the price of 300, the lowest balance that can pay: 300 - 300 leaves 0.
    host.store()->setIntegerForKey("My_Gems", 300);
    PurchaseRecorder recorder;
    engine::Scene* node = MiniGamePurchasePopLayer::scene(300, &recorder);
    addToGame(node);
    auto* popUp = host.findFirst<MiniGamePurchasePopLayer>();
    auto* backdrop = NodeFinder::allOfType<MINIGAMEUI::MiniGamePopLayer>(popUp).at(0);
    // The backdrop starts opaque and fades to 150. It lies strictly between the two values one
    // step later and reaches 150 after 1 + 29 = 30 steps, where it is checked exactly.
    EXPECT_EQ(backdrop->getOpacity(), 255);
    host.step();
    EXPECT_LT(backdrop->getOpacity(), 255);
    EXPECT_GT(backdrop->getOpacity(), 150);
    host.step(29);
    EXPECT_EQ(backdrop->getOpacity(), 150);
    ASSERT_TRUE(popUp->getUnlockButton()->isEnabled());
    const std::size_t sounds = minigametest::buttonSounds();
    press("unlock1.png");
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(host.store()->getIntegerForKey("My_Gems", -1), 0);
    // One call, with a null sender: an empty list or a second call would fail as well.
    EXPECT_EQ(recorder.senders, std::vector<engine::Node*>{nullptr});
    // Unlike the prop pop-up's buttons, unlock plays one button sound.
    EXPECT_EQ(minigametest::buttonSounds(), sounds + 1);
    EXPECT_EQ(host.findFirst<MiniGamePurchasePopLayer>(), nullptr);
    const std::vector<engine::Node*>& children = gameScene->getChildren();
    // Here the wrapping scene node leaves as well. It may be gone from memory by now, so its
    // address is compared with the children and not followed.
    EXPECT_EQ(std::find(children.begin(), children.end(), node), children.end());
}

TEST_F(UnopenedPopUps, WithoutGemsUnlockIsDisabledAndPlayOpensTheHub) {
    addToGame(MiniGamePurchasePopLayer::scene(300, nullptr));
    auto* popUp = host.findFirst<MiniGamePurchasePopLayer>();
    std::vector<std::string> shown;
    // The balance label comes before the price label. With no gems stored the first reads 0, which
    // is below 300 and keeps unlock disabled.
    for (auto* label : NodeFinder::allOfType<MiniGameImageLabelSprite>(popUp))
        shown.push_back(digitsOf(label));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "300"}));
    EXPECT_FALSE(popUp->getUnlockButton()->isEnabled());
    EXPECT_TRUE(popUp->getUnlockButton()->getDisabledImage()->isVisible());
    press("play1.png");
    host.step();
    EXPECT_EQ(host.findAll<MiniGamePurchasePopLayer>().size(), 0u);
    EXPECT_NE(HubView(host.runningScene()).page(), nullptr);
    // The hub is reached with three scenes on the stack, so play neither piles up a further scene
    // nor drops one too many.
    EXPECT_EQ(host.sceneStack().size(), 3u);
}

TEST_F(UnopenedPopUps, EveryPictureOfAGamesLifeLoads) {
    isMiniGamePractice = false;
    // With a target of 40, the scores 40 and 39 below fall on the two sides of the limit, so the
    // result layers are built both for a target just reached and for one just missed.
    targetScore = 40;
    engine::Scene* scene = gameScene;
    // The layers are made inside the event, so their creation and their adding share one input
    // phase and no node has to be held across a step.
    host.director()->queueInputEvent([scene] {
        scene->addChild(MiniGameCommomBgLayer::creatUILayer(true, 45), 20);
        scene->addChild(MiniGameCountDownLayer::scene(nullptr), 20);
        scene->addChild(MiniGameTapLayer::scene(nullptr), 20);
        scene->addChild(MiniGameGameOver::scene(nullptr), 20);
        for (int score : {40, 39}) {
            scene->addChild(MiniGameResultLayer::scene(score, 0, 0), 20);
            scene->addChild(MiniGameResult::scene(score, 0, 0), 20);
        }
        // The results are built once before this record is set and once after it, as the record
        // may change which pictures they load.
        MiniGameSharedService::getGameInstance()->setPropInfoNode(MiniGamePropInfo::create());
        for (int score : {40, 39})
            scene->addChild(MiniGameResult::scene(score, 0, 0), 20);
        scene->addChild(MiniGameCommomPopLayer::scene(MiniGamePropInfo::create()), 20);
        scene->addChild(MiniGamePurchasePopLayer::scene(1, nullptr), 20);
        scene->addChild(MiniGamePause::scene(), 20);
        scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getBirdFlyPath("beijing.png").c_str()));
        scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getBreakOutPath("bj.png").c_str()));
    });
    // 250 frames outlast the count-down's 240, so pictures that are loaded late in its run are
    // asked for too.
    host.step(250);
    EXPECT_EQ(roadtest::failedPictures(), std::vector<std::string>{});
}

TEST_F(UnopenedPopUps, AGameLayerThatCannotBeMadeGivesNoSceneAndOneLine) {
    // Lines from the launch are dropped, so the count below covers this call alone.
    host.logs().clear();
    // A null layer stands for one that could not be made; the answer is a null scene, which a
    // caller has to check for.
    EXPECT_EQ(MiniGameContract::assembleScene(TestMiniGame::fishingRow(), nullptr), nullptr);
    EXPECT_EQ(host.logs().linesContaining("the layer of game 5 could not be made").size(), 1u);
}

// A count-down whose first picture cannot be loaded still keeps its time and its sounds.
class CountDownWithoutPicture : public minigametest::GameSceneTest {
protected:
    // The picture has to be taken away before the launch, while the set of assets is still being
    // chosen.
    void beforeLaunch() override { useAssetsWithout({common("daojishi_3.png")}); }
};

TEST_F(CountDownWithoutPicture, StillStartsPlayTwoHundredFortyFramesAfterItsFirstStep) {
    host.logs().clear();
    const uint64_t s = startGame(5, TestMiniGame::fishingRow());
    // Shows that the load really failed. Without this the test could pass with the picture present
    // and prove nothing.
    EXPECT_TRUE(host.logs().hasLineContaining("daojishi_3.png"));
    // After this call play has not started, and the single step that follows starts it, so a
    // count-down one frame shorter or longer fails.
    stepTo(s + 241);
    EXPECT_EQ(game()->goStartCount(), 0);
    host.step();
    EXPECT_EQ(game()->goStartCount(), 1);
    EXPECT_EQ(minigametest::effectsPlayed("Common_countdown.mp3"), 3u);
    EXPECT_EQ(minigametest::effectsPlayed("Common_countdown_go.mp3"), 1u);
}

}  // namespace
