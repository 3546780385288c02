#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "sceneframework/TQMenuLockItemImage.h"
#include "sceneframework/TQMoreAppsSprite.h"
#include "support/JvmHost.h"

using testsupport::JvmHost;

// The more-apps button and the lock menu item.
namespace {

// Notes, at each effect it plays, how many Java calls were recorded by then.
class OrderingBackend : public engine::RecordingAudioBackend {
public:
    explicit OrderingBackend(const JvmHost& jvm) : jvm_(jvm) {}
    void playEffect(const engine::EffectPlayback& effect) override {
        RecordingAudioBackend::playEffect(effect);
        javaCallsAtEffect.push_back(jvm_.recordedCalls().size());
    }
    std::vector<std::size_t> javaCallsAtEffect;

private:
    const JvmHost& jvm_;
};

class MoreAppsButton : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        jvm.clearRecordedCalls();
        auto backend = std::make_unique<OrderingBackend>(jvm);
        sounds = backend.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));
        SpriteKitTest::SetUp();
    }

    JvmHost& jvm = JvmHost::start();
    OrderingBackend* sounds = nullptr;
};

TEST_F(MoreAppsButton, ItBeatsFromScaleOneThenRestsTwoSeconds) {
    TQMoreAppsSprite* more = TQMoreAppsSprite::create();
    ASSERT_NE(more, nullptr);
    more->setPosition(320, 480);
    layer->addChild(more);
    EXPECT_EQ(more->getContentSize(), engine::Size(100, 100));
    EXPECT_FLOAT_EQ(more->getMoreAppsButton()->getScale(), 1.0f);
    host.step();  // the pulse's first step

    const struct {
        int frame;
        float scale;
    } timeline[] = {{6, 1.2f},  {12, 1.0f},  {18, 0.8f},  {24, 1.0f},
                    {90, 1.0f}, {144, 1.0f}, {150, 1.2f}, {162, 0.8f}};
    int frame = 0;
    for (const auto& point : timeline) {
        host.step(point.frame - frame);
        frame = point.frame;
        EXPECT_NEAR(more->getMoreAppsButton()->getScale(), point.scale, 1e-4) << "frame " << point.frame;
    }
}

TEST_F(MoreAppsButton, ATapPlaysTheSoundBeforeAskingJavaForTheList) {
    TQMoreAppsSprite* more = TQMoreAppsSprite::create();
    more->setPosition(320, 480);
    layer->addChild(more);
    host.step();
    host.input().tap({320, 480});
    host.step();

    const std::vector<engine::AudioCall> effects = sounds->callsOf(engine::AudioCallKind::PlayEffect);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, "sub_button.mp3");
    EXPECT_EQ(sounds->javaCallsAtEffect, std::vector<std::size_t>{0});
    ASSERT_EQ(jvm.recordedCalls().size(), 1u);
    EXPECT_EQ(jvm.recordedCalls()[0].name, "showMoreApp");
}

TEST_F(MoreAppsButton, TheMenuCallbackShowsTheButtonWithoutAskingJava) {
    TQMoreAppsSprite* more = TQMoreAppsSprite::create();
    more->getMoreAppsButton()->setVisible(false);
    more->setMoreAppsMenu(0);
    EXPECT_TRUE(more->getMoreAppsButton()->isVisible());
    EXPECT_TRUE(jvm.recordedCalls().empty());
}

TEST_F(MoreAppsButton, TheLockItemShowsItsThirdPictureWhenDisabledAndHandsItselfToItsCallback) {
    std::vector<engine::Ref*> senders;
    TQMenuLockItemImage* item =
        TQMenuLockItemImage::createLockItem("CloseNormal.png", "CloseSelected.png", "ui_cancel.png",
                                            [&senders](engine::Ref* sender) { senders.push_back(sender); });
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isLocked());
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(320, 480);
    layer->addChild(menu);
    host.step();

    item->setEnabled(false);
    EXPECT_EQ(item->getShownImage(), item->getDisabledImage());
    EXPECT_EQ(static_cast<engine::Sprite*>(item->getShownImage())->getTextureName(), "ui_cancel.png");
    host.input().tap({320, 480});
    host.step();
    EXPECT_TRUE(senders.empty());

    item->setEnabled(true);
    host.input().tap({320, 480});
    host.step();
    EXPECT_EQ(senders, std::vector<engine::Ref*>{item});

    EXPECT_EQ(
        TQMenuLockItemImage::createLockItem("CloseNormal.png", "CloseSelected.png", "no_such.png", nullptr),
        nullptr);
}

}  // namespace
