/*
 * Follows one treated customer from the celebration into the result scene and on to the map.
 * Frames are counted exactly, so that the customer's place can be read on the last frame before
 * the hand-over and compared after it. The customer must arrive as the same node, still and
 * unmoved. The test then reloads the store from disk to see that the passed stage was saved, and
 * taps done to find the next stage enabled. Objects read after their scene is gone are kept alive
 * by a reference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "salon/UI_CheerfulBalloon.h"
#include "support/NodeFinder.h"
#include "support/TestHost.h"
#include "support/TreatmentHost.h"

using engine::Vec2;
using testsupport::NodeFinder;
using testsupport::TestHost;
using testsupport::TreatmentHost;

// The end of a treatment: the celebration's last balloon hands the treated customer over to
// the result scene, whose done button leads to the map with the next stage open.
namespace {

constexpr int kCelebrationFrames = 102;  // 1.7 s: the fourth balloon's flight

// The node must not be null. Gives null when the topmost node is not a scene, as for a node that
// has been taken out of the tree.
engine::Scene* rootOf(engine::Node* node) {
    while (node->getParent())
        node = node->getParent();
    return dynamic_cast<engine::Scene*>(node);
}

Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// Returns the first match or null. Items whose normal image isn't a sprite are passed over by the
// cast.
engine::MenuItemImage* itemShowing(engine::Node* root, const char* picture) {
    for (auto* item : NodeFinder::allOfType<engine::MenuItemImage>(root)) {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (sprite && sprite->getTextureName() == picture)
            return item;
    }
    return nullptr;
}

TEST(TreatmentEnd, TheCelebrationHandsTheCustomerToTheResultSceneAndDoneOpensTheNextStage) {
    // Declared before the host, so it is destroyed after it.
    SalonApp app;
    TestHost host;
    host.setFrameSize({640, 960});
    ASSERT_TRUE(coretest::launchSalon(host));
    host.step();
    host.director()->replaceScene(TreatmentHost::scene());
    host.step();
    TreatmentHost* treatment = host.findFirst<TreatmentHost>();
    ASSERT_NE(treatment, nullptr);
    // Its report is read after its scene is gone.
    engine::RefGuard keepReport(treatment);
    engine::Sprite* customer = treatment->addCustomer();
    ASSERT_NE(customer, nullptr);
    host.step(10);

    UI_CheerfulBalloon* celebration = treatment->showCelebration();
    // The scene's end would otherwise free the celebration before its children are counted below.
    celebration->retain();
    // The first step runs the next frame, hence the + 1. From frame 20, start is 21, the 102 steps
    // end at 122, and the hand-over falls on 123 = 21 + 102.
    const uint64_t start = host.frame() + 1;
    host.step(kCelebrationFrames);
    EXPECT_EQ(treatment->callsTo("CheerfulBalloonActionEnd"), 0u);
    // Must be read here: one step later the customer is already in the result scene.
    const Vec2 customerOnScreen = centreOf(customer);
    host.step();
    ASSERT_EQ(treatment->callsTo("CheerfulBalloonActionEnd"), 1u);
    EXPECT_EQ(treatment->calls().at(0).frame, start + kCelebrationFrames);
    // The treatment scene is gone; its celebration took its modal layer down after the hand-over.
    EXPECT_EQ(celebration->getChildrenCount(), 0u);
    celebration->release();

    ASSERT_NE(host.findFirst<GR_DisplayScene>(), nullptr);
    EXPECT_FALSE(host.findByPicture("ui_bg_2.jpg").empty());
    EXPECT_EQ(rootOf(customer), host.runningScene());
    EXPECT_EQ(customer->getNumberOfRunningActions(), 0u);
    // An unchanged angle over 30 frames shows that no leftover motion came along with the
    // customer.
    const float turned = customer->getRotation();
    host.step(30);
    EXPECT_EQ(customer->getRotation(), turned);
    const Vec2 customerInResult = centreOf(customer);
    EXPECT_NEAR(customerInResult.x, customerOnScreen.x, 1e-3);
    EXPECT_NEAR(customerInResult.y, customerOnScreen.y, 1e-3);
    GameSharedService* shared = GameSharedService::getGameInstance();
    EXPECT_EQ(shared->getSceneId(), 1);
    // Drops what is held in memory, so the flag below proves that the pass reached the disk.
    host.store()->reloadFromDisk();
    EXPECT_TRUE(shared->getIsPassLevelFirst(shared->getPeopleIndex()));

    engine::MenuItemImage* done = itemShowing(host.runningScene(), "common/ui_done.png");
    ASSERT_NE(done, nullptr);
    host.input().tap(centreOf(done));
    host.step(2);
    GR_HallScene* map = host.findFirst<GR_HallScene>();
    ASSERT_NE(map, nullptr);
    auto* secondStage =
        dynamic_cast<engine::MenuItemImage*>(NodeFinder::where(map, [](engine::Node* n) {
                                                 // Stage tags count from the base, so base + 1 is the
                                                 // second stage.
                                                 return n->getTag() == GR_HallScene::kStageTagBase + 1;
                                             }).at(0));
    ASSERT_NE(secondStage, nullptr);
    EXPECT_TRUE(secondStage->isEnabled());
    const std::vector<engine::Sprite*> arrows = host.findByPicture("ui_mapjt_1.png");
    ASSERT_EQ(arrows.size(), 1u);
    // It is the arrow's lower left corner, not its centre, that lies on the stage's centre.
    const Vec2 arrowCorner = arrows[0]->convertToWorldSpace(Vec2::ZERO);
    const Vec2 stageCentre = centreOf(secondStage);
    EXPECT_NEAR(arrowCorner.x, stageCentre.x, 1e-2);
    EXPECT_NEAR(arrowCorner.y, stageCentre.y, 1e-2);
}

}  // namespace
