/*
 * Checks that a label-based menu item takes its size from its label, is hit where its scaled box
 * lies, and hands opacity and colour on to the label. The first test sends taps through a scaled
 * view; the second reads the label right after the setters, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "support/TestHost.h"

using engine::Label;
using engine::MenuItemLabel;
using engine::Vec2;
using testsupport::TestHost;

namespace {

class Pressed : public engine::Ref {
public:
    // The cast is unchecked, so the sender must be a node, as a menu item is. The tag stays -1
    // until a press arrives.
    void onPress(engine::Ref* sender) { senderTag = static_cast<engine::Node*>(sender)->getTag(); }
    int senderTag = -1;
};

}  // namespace

TEST(MenuLabelItem, IsItsLabelsSizeAndIsHitThroughItsFullTransform) {
    TestHost host;
    host.setFrameSize({720, 1280});
    Pressed pressed;
    MenuItemLabel* item = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        // 720 / 640 and 1280 / 1137.78 are both 1.125, so the design area fills the frame without
        // bars.
        host.director()->getGLView()->setDesignResolutionSize(640, 1137.78f,
                                                              engine::ResolutionPolicy::ShowAll);
        engine::Scene* scene = engine::Scene::create();
        item = MenuItemLabel::createWithSystemFont("蝶泳", &pressed, menu_handler(Pressed::onPress));
        item->setTag(3);
        item->setScale(2.0f);
        engine::Menu* menu = engine::Menu::create(item, nullptr);
        menu->setPosition(Vec2(320, 500));
        scene->addChild(menu);
        return scene;
    }));
    host.step();
    ASSERT_NE(item, nullptr);
    const engine::Size size = item->getContentSize();
    EXPECT_GT(size.width, 40.0f);  // two CJK characters at 32 points
    EXPECT_EQ(size.width, item->getLabel()->getContentSize().width);
    EXPECT_EQ(size.height, item->getLabel()->getContentSize().height);
    EXPECT_EQ(item->getLabel()->getPosition(), Vec2(size.width / 2, size.height / 2));

    // At scale 2 it reaches out twice its width about its centre: inside only that far.
    host.step(host.input().tap({320 + size.width * 1.2f, 500}));
    // If the label is 64 wide, the item reaches from 256 to 384: the tap at 396.8 misses and the
    // next, at 377.6, hits. Without the scale it would end at 352 and both would miss.
    EXPECT_EQ(pressed.senderTag, -1);
    host.step(host.input().tap({320 + size.width * 0.9f, 500}));
    EXPECT_EQ(pressed.senderTag, 3);
}

TEST(MenuLabelItem, OpacityAndColourReachTheLabel) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    MenuItemLabel* item = MenuItemLabel::create(Label::createWithSystemFont("12", "Arial", 32), nullptr);
    ASSERT_NE(item, nullptr);
    item->setOpacity(100);
    item->setColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(item->getLabel()->getDisplayedOpacity(), 100);
    EXPECT_EQ(item->getLabel()->getDisplayedColor(), engine::Color3B(10, 20, 30));

    item->setString("1234");
    // New text must resize the item too, or it would keep the width of the old text.
    EXPECT_EQ(item->getContentSize().width, item->getLabel()->getContentSize().width);
    EXPECT_EQ(MenuItemLabel::create(nullptr, nullptr), nullptr);
}
