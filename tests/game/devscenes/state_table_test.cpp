/*
 * Tests HelloWorld2's scene, where a table from StateChange.plist maps a state and a condition to
 * a next state, whose animation is then played on the skeleton. A valid condition sets nextState
 * and starts the animation at once, while currentState follows at the next advance. Other tests
 * cover the touch log of the balloon body, the draggable sprite and the layout. Tests that replace
 * files call overrideFolder, write the files and only then make the scene that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devscenes/HelloWorld2.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeletal/SkeletonAttachment.h"
#include "engine/skeletal/SkeletonSlot.h"
#include "engine/skeletal/SkeletonTrackEntry.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "game/devscenes/DevScenesTestSupport.h"

using devscenestest::TrialSceneTest;
using engine::Vec2;

namespace {

constexpr const char* kTouched = "------  Touche Attachment ";

class StateTableTrial : public TrialSceneTest {
protected:
    // Called from the test bodies rather than from SetUp, so that a test can put override files in
    // place before the launch.
    void start() {
        launchWith(&HelloWorld2::createScene);
        trial = host.findFirst<HelloWorld2>();
        ASSERT_NE(trial, nullptr);
    }
    // A folder searched before the assets, for files that replace the shipped ones.
    std::string overrideFolder() {
        const std::string folder = host.folder() + "/override/";
        std::filesystem::create_directories(folder + "ipad/armature");
        // The first folder wins, and files absent from it still come from the assets.
        engine::FileUtils::getInstance()->setSearchPaths(
            {folder, testsupport::TestHost::repositoryAssetRoot()});
        return folder;
    }
    const char* playing() const { return skeleton()->getCurrentAnimationName(0); }
    // Counts over the whole log, so a test that taps in several rounds has to compare with an
    // earlier count.
    int touchedLines() { return static_cast<int>(host.logs().linesContaining(kTouched).size()); }

    HelloWorld2* trial = nullptr;
};

}  // namespace

TEST_F(StateTableTrial, LogsTheTableInItsOrderAndStartsAtRestInStateNone) {
    start();
    std::vector<std::string> entries;
    for (const auto& line : host.logs().gameLines()) {
        // rfind at position 0 tests for a prefix; both prefixes are 6 characters long, which is
        // what substr keeps.
        if (line.text.rfind("none: ", 0) == 0 || line.text.rfind("rise: ", 0) == 0)
            entries.push_back(line.text.substr(0, 6));
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"none: ", "rise: "}));
    EXPECT_EQ(trial->currentState, "none");
    // At rest nothing is on the track, although returning to this state later plays idle.
    EXPECT_EQ(skeleton()->getCurrent(0), nullptr);
    EXPECT_TRUE(skeleton()->getDebugSlots());
}

TEST_F(StateTableTrial, AConditionPlaysTheNextStateAndTheStateChangesAtTheNextAdvance) {
    start();
    trial->changeStateWithCondition("tap");
    EXPECT_EQ(trial->nextState, "rise");
    EXPECT_STREQ(playing(), "rise");
    EXPECT_FALSE(skeleton()->getCurrent(0)->getLoop());
    EXPECT_EQ(trial->currentState, "none");
    host.step();
    EXPECT_EQ(trial->currentState, "rise");

    // The way back: from rise, done leads to none, whose idle animation loops, unlike rise.
    trial->changeStateWithCondition("done");
    EXPECT_EQ(trial->nextState, "none");
    EXPECT_STREQ(playing(), "idle");
    EXPECT_TRUE(skeleton()->getCurrent(0)->getLoop());
    EXPECT_EQ(trial->currentState, "rise");
    host.step();
    EXPECT_EQ(trial->currentState, "none");
}

TEST_F(StateTableTrial, ConditionsThatNameNoStateChangeNothing) {
    start();
    // Unknown, and a bool beside the conditions: nothing at all.
    for (const char* condition : {"fly", "loop"}) {
        trial->changeStateWithCondition(condition);
        EXPECT_EQ(trial->nextState, "") << condition;
        EXPECT_EQ(skeleton()->getCurrent(0), nullptr) << condition;
    }
    // A text that names no state: it becomes the next state, and nothing plays.
    trial->changeStateWithCondition("animation_name");
    // The value under that key is the text idle, an animation's name; it is taken as the next
    // state, but the table has no state of that name.
    EXPECT_EQ(trial->nextState, "idle");
    EXPECT_EQ(skeleton()->getCurrent(0), nullptr);
    // With nothing started, an advance leaves the state where it was.
    host.step();
    EXPECT_EQ(trial->currentState, "none");
}

TEST_F(StateTableTrial, AStateWithoutAnAnimationPlaysNothing) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // start() runs. Its rise state has a loop entry but names no animation.
    std::ofstream(overrideFolder() + "StateChange.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>none</key><dict><key>tap</key><string>rise</string></dict>
  <key>rise</key><dict><key>loop</key><true/></dict>
</dict></plist>)";
    start();
    trial->changeStateWithCondition("tap");
    EXPECT_EQ(trial->nextState, "rise");
    EXPECT_EQ(skeleton()->getCurrent(0), nullptr);
}

TEST_F(StateTableTrial, ATapOnTheBalloonBodyIsLoggedAndOneBesideItIsNot) {
    start();
    const engine::SkeletonSlot* body = skeleton()->findSlot("one_balloon_body");
    std::vector<float> vertices(8);
    body->computeWorldVertices(vertices.data());
    // The region's corners bottom left and top right, about the node at (320, 200).
    const Vec2 centre(320 + (vertices[0] + vertices[4]) / 2, 200 + (vertices[1] + vertices[5]) / 2);
    EXPECT_EQ(skeleton()->getPosition(), Vec2(320, 200));

    host.step(host.input().tap(centre));
    EXPECT_TRUE(host.logs().hasLine(std::string(kTouched) + "balloon_body"));
    host.step(host.input().tap(centre + Vec2(100, 0)));
    EXPECT_EQ(touchedLines(), 1);
}

TEST_F(StateTableTrial, TheSpriteAboveTakesTheDragsItClaims) {
    start();
    auto sprites = host.findAll<KVTouchableSprite>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->getPosition(), Vec2(64, 50));
    EXPECT_EQ(sprites[0]->getLocalZOrder(), 100);
    EXPECT_EQ(sprites[0]->getScale(), 2.0f);

    // The finger starts on the sprite's position, so the sprite ends where the finger does, and
    // the drag leaves no line in the balloon's log.
    host.step(host.input().drag({64, 50}, {164, 150}, 4));
    EXPECT_EQ(sprites[0]->getPosition(), Vec2(164, 150));
    EXPECT_EQ(touchedLines(), 0);
}

TEST_F(StateTableTrial, TheCloseButtonSitsAtTheBottomRightAndTheTitleAtTheTop) {
    start();
    auto items = host.findAll<engine::MenuItemImage>();
    ASSERT_EQ(items.size(), 1u);
    const engine::Size size = items[0]->getContentSize();
    // A centre half a button in from the right and bottom edges means that the button touches
    // both.
    EXPECT_EQ(items[0]->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)),
              Vec2(640 - size.width / 2, size.height / 2));
    EXPECT_EQ(items[0]->getParent()->getLocalZOrder(), 1);

    auto* title = host.findFirst<engine::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hello World");
    EXPECT_EQ(title->getPosition(), Vec2(320, 960 - title->getContentSize().height));
    EXPECT_EQ(title->getLocalZOrder(), 1);
}

TEST_F(StateTableTrial, TheHitTestTakesTheBoxOfEveryAttachmentTypeAndMissesSafely) {
    struct Case {
        const char* name;
        const char* bodySlot;  // the slot entry; "" for no such slot
        const char* skin;      // the skin entry of "one_balloon_body"
        bool hits;
    };
    const char* mesh = R"("type": "mesh", "path": "balloon_body", "vertices": [-60, -80, 60, -80, 0, 80],
                          "uvs": [0, 1, 1, 1, 0.5, 0], "triangles": [0, 1, 2])";
    // A named string, because the mesh case below keeps only its c_str() pointer, which has to
    // stay valid through the loop.
    const std::string meshEntry = std::string(R"({ "shape": {)") + mesh + "} }";
    // The shapes span x from -60 to 60 and y from -80 to 80 about the bone. In the skinned mesh
    // each vertex reads bone count, bone index, x, y, weight: 1, 1, -60, -80, 1 hangs wholly on
    // bone 1, the body.
    const Case cases[] = {
        {"bounding box", R"({ "name": "one_balloon_body", "bone": "body", "attachment": "shape" })",
         R"({ "shape": { "type": "boundingbox", "vertices": [-60, -80, 60, -80, 0, 80] } })", true},
        {"mesh", R"({ "name": "one_balloon_body", "bone": "body", "attachment": "shape" })",
         meshEntry.c_str(), true},
        {"skinned mesh", R"({ "name": "one_balloon_body", "bone": "body", "attachment": "shape" })",
         R"({ "shape": { "type": "skinnedmesh", "path": "balloon_body", "uvs": [0, 1, 1, 1, 0.5, 0],
              "triangles": [0, 1, 2], "vertices": [1, 1, -60, -80, 1, 1, 1, 60, -80, 1, 1, 1, 0, 80, 1] } })",
         true},
        {"empty slot", R"({ "name": "one_balloon_body", "bone": "body" })", "{}", false},
        {"no slot", "", "", false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = overrideFolder();
        std::string slots = R"([{ "name": "balloon_string", "bone": "body" })";
        // In the case without the slot, balloon_string stays the only entry, and the skins below
        // leave the body out as well.
        if (*c.bodySlot)
            slots += std::string(", ") + c.bodySlot;
        slots += "]";
        const std::string skins =
            *c.bodySlot ? std::string(R"({ "default": { "one_balloon_body": )") + c.skin + " } }"
                        : std::string("{}");
        // The body bone is 260 above the root and the node stands at y 200, which puts the bone at
        // y 460.
        std::ofstream(folder + "ipad/armature/tolvanne_1.json")
            << R"({ "bones": [{ "name": "root" }, { "name": "body", "parent": "root", "y": 260 }], "slots": )"
            << slots << R"(, "skins": )" << skins << " }";
        // Made after the file is written, so that the new scene loads this case's skeleton; the
        // step then lets it enter.
        host.director()->replaceScene(HelloWorld2::createScene());
        host.step();
        ASSERT_NE(host.findFirst<HelloWorld2>(), nullptr);
        const int before = touchedLines();
        // The box is 120 × 160 about the body bone, at (320, 460) on the layer: inside it (but
        // outside the mesh's triangle), and beside it.
        host.step(host.input().tap(Vec2(320 + 50, 460 - 70)));
        host.step(host.input().tap(Vec2(320 + 70, 460)));
        // Only the first tap may add a line: the second, 70 from the bone, is past the box's
        // half-width of 60.
        EXPECT_EQ(touchedLines() - before, c.hits ? 1 : 0);
    }
}
