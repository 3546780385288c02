/*
 * Puts three corner buttons into a test layer, launches a scene with it and taps them at chosen
 * frames of the pulse. The button makers wire the taps to the base layer's handlers, which open
 * the mini-game hub or call Java; a subclass can override the gift's handler. Scale, scene stack,
 * sounds and recorded Java calls are the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "sceneframework/TQIAPScene.h"
#include "support/JvmHost.h"
#include "support/NodeFinder.h"

using engine::AudioCallKind;
using testsupport::JvmHost;
using testsupport::TestHost;

// The gift, battery and privacy corner buttons of the salon's base layer. The first scene
// enters at frame 1, so the pulse's first step is frame 2.
namespace {

constexpr uint64_t kPulseStart = 2;

// A salon layer with the three buttons side by side in the middle of the window.
class ButtonsLayer : public TQIAPScene {
public:
    template <class T>
    static T* createAs() {
        auto* layer = new T();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    bool init() override {
        // The base must be initialised before the buttons are added to it.
        if (!TQIAPScene::init())
            return false;
        gift = place(addMiniGameButton(this), 160);
        battery = place(addBatteryButton(this), 320);
        privacy = place(addPrivacyPolicyButton(this), 480);
        return true;
    }

    engine::MenuItemImage* gift = nullptr;
    engine::MenuItemImage* battery = nullptr;
    engine::MenuItemImage* privacy = nullptr;

private:
    static engine::MenuItemImage* place(engine::MenuItemImage* item, float x) {
        // Moves the item's parent and leaves the item where it is within it, so the item must
        // already have been added to one.
        item->getParent()->setPosition(x, 480);
        return item;
    }
};

// Takes the gift's tap itself.
class GiftCatcher : public ButtonsLayer {
public:
    void showMiniGames(engine::Ref* sender) override { senders.push_back(sender); }
    std::vector<engine::Ref*> senders;
};

class CornerButtons : public testing::Test {
protected:
    void SetUp() override { jvm.clearRecordedCalls(); }

    template <class T = ButtonsLayer>
    T* launch() {
        // The layer can only be made inside the callback, where the scene is built, so it is
        // handed out through this captured variable. It stays null if the callback never runs.
        T* made = nullptr;
        host.setFrameSize({640, 960});
        EXPECT_TRUE(host.launchWithScene([&made] {
            engine::Scene* scene = engine::Scene::create();
            made = ButtonsLayer::createAs<T>();
            scene->addChild(made);
            return scene;
        }));
        layer = made;
        return made;
    }
    // Steps to `pulseFrame` frames after the pulse's first step.
    void stepToPulseFrame(uint64_t pulseFrame) {
        // Moves forward only: the wanted frame must not lie behind the current one. From frame 1,
        // pulse frame 6 takes 2 + 6 - 1 = 7 steps and ends on frame 8.
        host.step(static_cast<int>(kPulseStart + pulseFrame - host.frame()));
    }
    static engine::Vec2 centreOf(engine::Node* item) {
        const engine::Size& size = item->getContentSize();
        // Converted through the item's own transform, so its current scale is taken into account.
        return item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A tap delivered at `pulseFrame`.
    void tapAt(uint64_t pulseFrame, const engine::Vec2& point) {
        // Stops one frame short, because the queued tap is delivered by the step that follows it.
        stepToPulseFrame(pulseFrame - 1);
        host.input().tap(point);
        host.step();
    }
    std::vector<std::string> javaMethods() const {
        std::vector<std::string> names;
        for (const auto& call : jvm.recordedCalls())
            names.push_back(call.name);
        return names;
    }

    JvmHost& jvm = JvmHost::start();
    TestHost host;
    ButtonsLayer* layer = nullptr;
};

TEST_F(CornerButtons, TheGiftGrowsFromATenthThenPulsesEvery144Frames) {
    launch();
    EXPECT_FLOAT_EQ(layer->gift->getScale(), 0.1f);
    EXPECT_EQ(coretest::sounds().callsOf(AudioCallKind::StopAllEffects).size(), 1u);

    // The entries must be in rising order. Six frames pass between the turning points: up to 1.2,
    // back to 1, down to 0.8 and back to 1 at frame 24. A rest follows until 144, and at 150 the
    // next round is at 1.2 again.
    const struct {
        uint64_t pulseFrame;
        float scale;
    } timeline[] = {{6, 1.2f}, {12, 1.0f}, {18, 0.8f}, {24, 1.0f}, {144, 1.0f}, {150, 1.2f}};
    for (const auto& point : timeline) {
        stepToPulseFrame(point.pulseFrame);
        EXPECT_NEAR(layer->gift->getScale(), point.scale, 1e-4) << "pulse frame " << point.pulseFrame;
        EXPECT_FLOAT_EQ(layer->battery->getScale(), layer->gift->getScale());
        EXPECT_FLOAT_EQ(layer->privacy->getScale(), 1.0f);
    }
}

TEST_F(CornerButtons, TheGiftsHitAreaFollowsItsScaleAndOpensTheHubWhichPopsBack) {
    launch();
    engine::Scene* salon = host.sceneStack().front();
    // A quarter of the full width off centre. The hit area reaches half the width times the scale,
    // so this point is outside while the scale is below 0.5, as at pulse frame 1, and inside at
    // frame 24 with scale 1.
    const engine::Vec2 offCentre =
        centreOf(layer->gift) + engine::Vec2(layer->gift->getContentSize().width / 4, 0);

    tapAt(1, offCentre);
    EXPECT_EQ(host.sceneStack().size(), 1u);

    const std::size_t stopsBefore = coretest::sounds().callsOf(AudioCallKind::StopAllEffects).size();
    tapAt(24, offCentre);
    EXPECT_EQ(coretest::sounds().callsOf(AudioCallKind::StopAllEffects).size(), stopsBefore + 1);
    ASSERT_EQ(host.sceneStack().size(), 2u);
    ASSERT_EQ(testsupport::NodeFinder::allOfType<MiniGameMainPage>(host.runningScene()).size(), 1u);

    std::vector<engine::Sprite*> close = host.findByPicture("MiniGames/UICommon/guanbi1.png");
    ASSERT_EQ(close.size(), 1u);
    host.input().tap(centreOf(close[0]));
    // One step delivers the tap and 36 more run until the hub pops.
    host.step(37);
    EXPECT_EQ(host.runningScene(), salon);
    EXPECT_EQ(host.sceneStack().size(), 1u);

    // The pop gave the covered scene its listeners back.
    host.input().tap(centreOf(layer->gift));
    host.step();
    EXPECT_EQ(host.sceneStack().size(), 2u);
}

TEST_F(CornerButtons, ASubclassOverridingTheGiftsTapGetsIt) {
    GiftCatcher* catcher = launch<GiftCatcher>();
    // Frame 30 falls in the rest between pulses, when the gift has its full size. The stack stays
    // at one scene because the override replaces the opening of the hub.
    tapAt(30, centreOf(catcher->gift));
    EXPECT_EQ(catcher->senders, std::vector<engine::Ref*>{catcher->gift});
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

TEST_F(CornerButtons, BatteryAndPrivacyTapsReachTheJavaSide) {
    launch();
    tapAt(30, centreOf(layer->battery));
    host.input().tap(centreOf(layer->privacy));
    host.step();
    // The record was cleared before the launch, so the exact list also shows that building the
    // layer calls nothing in Java.
    EXPECT_EQ(javaMethods(), (std::vector<std::string>{"showChargingBoostAlert", "showPrivacyPolicy"}));
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

}  // namespace
