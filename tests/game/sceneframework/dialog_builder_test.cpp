#include <gtest/gtest.h>

#include <vector>

#include "core/SalonApp.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "sceneframework/TQIAPScene.h"
#include "sceneframework/TQPopLayer.h"
#include "support/NodeFinder.h"

using testsupport::NodeFinder;
using testsupport::TestHost;
using TQUI::TQPopLayer;

// The pop-up layer's dialog builder: background, title bar with back and close buttons, icon.
namespace {

constexpr const char* kBackground = "ui_bg_0.jpg";
constexpr const char* kTitle = "common/ui_ad.png";
constexpr const char* kBack = "CloseNormal.png";
constexpr const char* kBackDown = "CloseSelected.png";
constexpr const char* kIcon = "common/ui_gift.png";

class DialogBuilder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(coretest::launchSalon(host));
        // A bare salon scene instead of the title, whose background would share the dialog's.
        engine::Scene* bare = engine::Scene::create();
        bare->addChild(TQIAPScene::create());
        host.director()->replaceScene(bare);
        host.step();
        window = host.director()->getWinSize();
    }
    // The menu holding the title-bar button shown by `picture`.
    engine::Node* menuOf(TQPopLayer* layer, const char* picture) {
        for (engine::MenuItemImage* item : NodeFinder::allOfType<engine::MenuItemImage>(layer)) {
            auto* shown = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            if (shown && shown->getTextureName() == picture)
                return item->getParent();
        }
        return nullptr;
    }

    SalonApp app;
    TestHost host;
    engine::Size window;
};

TEST_F(DialogBuilder, LaysOutTheBackgroundInTheSceneAndTheTitleBarWithItsButtons) {
    engine::Scene* scene = host.runningScene();
    TQPopLayer* layer =
        TQPopLayer::create(kBackground, scene, kTitle, kBack, kBackDown, kBack, nullptr, kIcon);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);

    engine::Sprite* background = layer->getBackgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), scene);
    EXPECT_EQ(background->getPosition(), engine::Vec2(window.width / 2, window.height / 2));
    EXPECT_FLOAT_EQ(background->getScale(), 1.0f) << "the cover rule on the design size itself";

    std::vector<engine::Sprite*> titles = NodeFinder::byPicture(layer, kTitle);
    ASSERT_EQ(titles.size(), 1u);
    engine::Sprite* title = titles[0];
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(title->getPosition(), engine::Vec2(0, kSizeDevice.height));

    std::vector<engine::Node*> menus;
    for (engine::Node* child : title->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child))
            menus.push_back(child);
    }
    ASSERT_EQ(menus.size(), 2u);
    const float halfItem = engine::Sprite::create(kBack)->getContentSize().width / 2;
    const float midTitle = title->getContentSize().height / 2;
    EXPECT_EQ(menus[0]->getPosition(), engine::Vec2(halfItem, midTitle));
    EXPECT_EQ(menus[1]->getPosition(), engine::Vec2(kSizeDevice.width - halfItem, midTitle));
    EXPECT_EQ(NodeFinder::byPicture(title, kIcon).size(), 1u);
    EXPECT_FALSE(layer->getIsSelfDismiss());

    layer->removeFromParent();
    EXPECT_EQ(background->getParent(), nullptr);
    EXPECT_EQ(layer->getBackgroundSprite(), nullptr);
    EXPECT_TRUE(NodeFinder::byPicture(scene, kBackground).empty());
}

TEST_F(DialogBuilder, RemovingTheLayerAfterTheBackgroundsSceneIsGoneIsSafe) {
    engine::Scene* other = engine::Scene::create();
    other->retain();
    TQPopLayer* layer =
        TQPopLayer::create(kBackground, other, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    host.runningScene()->addChild(layer);
    other->release();
    host.step();

    layer->removeFromParent();
    host.step();
    EXPECT_EQ(host.runningScene()->getChildrenCount(), 1u);
}

TEST_F(DialogBuilder, TheIconNeedsATitleBarAndMissingPicturesAreLeftOut) {
    TQPopLayer* plain = TQPopLayer::create();
    plain->setIcon(kIcon);
    EXPECT_TRUE(plain->getChildren().empty());

    host.logs().clear();
    TQPopLayer* layer = TQPopLayer::create("missing_bg.png", nullptr, "missing_title.png", kBack, kBackDown,
                                           kBack, kBackDown, kIcon);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBackgroundSprite(), nullptr);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_TRUE(layer->getIsSelfDismiss()) << "no button was made to close it";
    EXPECT_EQ(host.logs().linesContaining("TQPopLayer").size(), 2u);

    TQPopLayer* noButtons = TQPopLayer::create(nullptr, nullptr, kTitle, "missing_back.png", nullptr, nullptr,
                                               nullptr, "missing_icon.png");
    ASSERT_NE(noButtons, nullptr);
    EXPECT_EQ(NodeFinder::byPicture(noButtons, kTitle).size(), 1u);
    EXPECT_TRUE(NodeFinder::allOfType<engine::Menu>(noButtons).empty());
    EXPECT_TRUE(noButtons->getIsSelfDismiss());
}

}  // namespace
