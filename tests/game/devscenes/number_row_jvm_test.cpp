/*
 * Launches HelloWorld's scene with a Java VM host recording calls, then checks the banner call,
 * the layout of the number items and a tap on one of them. SetUp starts the VM host before
 * launchWith, because afterLaunch already uses it, and collects the items once the scene runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devscenes/HelloWorld.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "game/devscenes/DevScenesTestSupport.h"
#include "support/JvmHost.h"
#include "support/NodeFinder.h"

using devscenestest::centreOf;
using devscenestest::TrialSceneTest;
using engine::MenuItemLabel;
using engine::Vec2;

namespace {

class NumberRowTrial : public TrialSceneTest {
protected:
    void SetUp() override {
        jvm = &testsupport::JvmHost::start();
        launchWith(&HelloWorld::createScene);
        items = testsupport::NodeFinder::allOfType<MenuItemLabel>(host.runningScene());
    }
    // Forgets the calls made by the launch itself, so that the banner test counts those from the
    // scene on.
    void afterLaunch() override { jvm->clearRecordedCalls(); }

    testsupport::JvmHost* jvm = nullptr;
    std::vector<MenuItemLabel*> items;
};

}  // namespace

TEST_F(NumberRowTrial, SwitchesTheBannerOffOnce) {
    std::vector<testsupport::RecordedJavaCall> banner;
    for (const auto& call : jvm->recordedCalls()) {
        if (call.name == "showAD")
            banner.push_back(call);
    }
    ASSERT_EQ(banner.size(), 1u);
    // JNI notation for one boolean parameter and no result.
    EXPECT_EQ(banner[0].descriptor, "(Z)V");
    EXPECT_EQ(banner[0].arguments, "false");
}

TEST_F(NumberRowTrial, NineNumbersInARowCentredBelowTheTop) {
    const std::vector<std::string> texts = {"01", "03", "06", "12", "18", "22", "26", "29", "30"};
    ASSERT_EQ(items.size(), texts.size());
    // Eight gaps of 20 between nine items; with the widths added, the row begins half of this
    // total to the left of x = 320.
    float total = 20.0f * (texts.size() - 1);
    for (const MenuItemLabel* item : items)
        total += item->getContentSize().width;
    float left = 320 - total / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(items[i]->getLabel()->getString(), texts[i]);
        EXPECT_EQ(items[i]->getTag(), std::stoi(texts[i]));
        const float width = items[i]->getContentSize().width;
        EXPECT_NEAR(centreOf(items[i]).x, left + width / 2, 1e-3f);
        EXPECT_NEAR(centreOf(items[i]).y, 920.0f, 1e-3f);
        left += width + 20;
    }
}

TEST_F(NumberRowTrial, ATapOnANumberActivatesItsItemAndChangesNothingElse) {
    ASSERT_EQ(items.size(), 9u);
    const std::string before = host.dumpTree();
    host.step(host.input().tap(centreOf(items[3])));
    // The item's own callback leaves the node tree as it was, so this tap alone cannot prove that
    // the item fires; the recording callback below does.
    EXPECT_EQ(host.dumpTree(), before);

    int senderTag = -1;
    for (MenuItemLabel* item : items)
        item->setCallback(
            [&senderTag](engine::Ref* sender) { senderTag = static_cast<engine::Node*>(sender)->getTag(); });
    host.step(host.input().tap(centreOf(items[3])));
    // items[3] is the number 12, and its tag is the same number.
    EXPECT_EQ(senderTag, 12);
}
