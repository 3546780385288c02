/*
 * Checks the tools with which tests look into a running game: node lookup by tag path, class and
 * picture, the text dump of the tree, the captured log, and the folders for written files and
 * assets. The tree tests launch a small scene, step one frame so that it becomes the running
 * scene, and then query it. The log and file tests need no scene, only a living host, through
 * which the engine's global services are set up for the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/TestHost.h"

using testsupport::TestHost;

namespace {

// Adds nothing to a node but a type of its own, so that class lookups can tell it from plain nodes
// and the dump has a derived class name to show.
class Marker : public engine::Node {
public:
    static Marker* create(int tag) {
        auto* node = new Marker();
        node->init();
        node->setTag(tag);
        // Leaves the creating reference to the autorelease pool, so callers don't release the
        // node; a parent has to keep it alive.
        node->autorelease();
        return node;
    }
};

// Scene ── 3 (Node) ── 7 (Marker, z 2)
//       │          └── 8 (Marker, z -1)
//       └── 4 (Marker)
engine::Scene* markerScene() {
    auto* scene = engine::Scene::create();
    auto* holder = engine::Node::create();
    holder->setTag(3);
    holder->setPosition(10, 20);
    // Added against their z order on purpose of the lookups: z -1 comes before z 2, so 8 is
    // visited before 7.
    holder->addChild(Marker::create(7), 2);
    holder->addChild(Marker::create(8), -1);
    scene->addChild(holder);
    scene->addChild(Marker::create(4));
    return scene;
}

// Listeners that do nothing, registered for `node`.
engine::EventListener* listenTo(engine::Node* node, engine::EventListener* listener) {
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  node);
    // Handed back so that a caller can still change the listener, as the dump test does to disable
    // one.
    return listener;
}

engine::EventListener* listenOneByOne(engine::Node* node) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Declines each touch; the listener exists only to be counted in the dump.
    listener->onTouchBegan = [](engine::Touch*) { return false; };
    return listenTo(node, listener);
}

engine::EventListener* listenAllAtOnce(engine::Node* node) {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [](const std::vector<engine::Touch*>&) {};
    return listenTo(node, listener);
}

}  // namespace

TEST(HostInspection, FindsNodesByTagPathAndByClass) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene(markerScene));
    host.step();

    // The path starts below the running scene, one tag per level, so an empty path means the scene
    // itself.
    engine::Node* seven = host.findByTagPath({3, 7});
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->getTag(), 7);
    EXPECT_EQ(host.findByTagPath({}), host.runningScene());
    // Tag 4 exists, but as a child of the scene and not of node 3; a path step looks at direct
    // children only.
    EXPECT_EQ(host.findByTagPath({3, 4}), nullptr);
    EXPECT_EQ(host.findByTagPath({5, 7}), nullptr);

    std::vector<Marker*> markers = host.findAll<Marker>();
    ASSERT_EQ(markers.size(), 3u);
    // Depth first, siblings by z: the holder's children 8 (z -1) and 7 (z 2), then 4 from the
    // level above.
    EXPECT_EQ(markers[0]->getTag(), 8);
    EXPECT_EQ(markers[1]->getTag(), 7);
    EXPECT_EQ(markers[2]->getTag(), 4);
    // The search includes the scene at the root, not just its descendants.
    EXPECT_EQ(host.findFirst<engine::Scene>(), host.runningScene());
}

TEST(HostInspection, ClassLookupsReachTheNotificationNode) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        auto* overlay = engine::Node::create();
        overlay->addChild(Marker::create(9));
        engine::Director::getInstance()->setNotificationNode(overlay);
        return markerScene();
    }));
    host.step();

    std::vector<Marker*> markers = host.findAll<Marker>();
    // Three markers from the scene plus the one under the overlay, which comes last because the
    // notification node is searched after the scene.
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers.back()->getTag(), 9);
    EXPECT_EQ(markers.back()->getParent(), host.notificationNode());
}

TEST(HostInspection, TreeDumpShowsEachNodesStateIndentedByDepth) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene(markerScene));
    host.step();
    engine::Node* hidden = host.findByTagPath({4});
    // Moves the fields of node 4 off their defaults, so that its line in the dump proves that they
    // are read from the node.
    hidden->setVisible(false);
    hidden->setOpacity(128);
    hidden->setColor(engine::Color3B(10, 20, 30));
    hidden->setAnchorPoint(engine::Vec2(0.25f, 1.0f));
    listenAllAtOnce(host.findByTagPath({3}));
    listenOneByOne(host.findByTagPath({3}));
    // The third listener on node 3, and the only disabled one. Together they give its line the
    // touch field, which nodes without listeners don't have.
    listenOneByOne(host.findByTagPath({3}))->setEnabled(false);

    // Compared as one exact text, so a new field or a changed order has to be entered here as
    // well. Each level adds two spaces. The world position sums up the parents: nodes 7 and 8 sit
    // at (0,0) in a holder at (10,20), hence world=(10,20).
    EXPECT_EQ(host.dumpTree(),
              "running scene:\n"
              "engine::Scene tag=-1 pos=(0,0) world=(0,0) size=(720,1280) scale=(1,1) rot=0 visible=1 "
              "opacity=255 z=0 gz=0 running=1 anchor=(0.5,0.5) color=(255,255,255)\n"
              "  engine::Node tag=3 pos=(10,20) world=(10,20) size=(0,0) scale=(1,1) rot=0 visible=1 "
              "opacity=255 z=0 gz=0 running=1 anchor=(0,0) color=(255,255,255) touch=1,0,1\n"
              "    (anonymous namespace)::Marker tag=8 pos=(0,0) world=(10,20) size=(0,0) scale=(1,1) rot=0 "
              "visible=1 opacity=255 z=-1 gz=0 running=1 anchor=(0,0) color=(255,255,255)\n"
              "    (anonymous namespace)::Marker tag=7 pos=(0,0) world=(10,20) size=(0,0) scale=(1,1) rot=0 "
              "visible=1 opacity=255 z=2 gz=0 running=1 anchor=(0,0) color=(255,255,255)\n"
              "  (anonymous namespace)::Marker tag=4 pos=(0,0) world=(0,0) size=(0,0) scale=(1,1) rot=0 "
              "visible=0 opacity=128 z=0 gz=0 running=1 anchor=(0.25,1) color=(10,20,30)\n"
              "notification node:\n"
              "(none)\n");
}

TEST(HostInspection, EngineDiagnosticsAreSeparateFromTheGamesLines) {
    TestHost host;
    engine::log("engine: refused a null child");
    engine::log("---applicationDidEnterBackground");
    engine::androidLog(engine::LogPriority::Debug, "main", "start hook");

    // hasLine wants the whole line, so the shortened text below fails there and is found only by
    // the substring search.
    EXPECT_TRUE(host.logs().hasLine("---applicationDidEnterBackground"));
    EXPECT_FALSE(host.logs().hasLine("---applicationDidEnter"));
    EXPECT_TRUE(host.logs().hasLineContaining("applicationDidEnter"));

    auto diagnostics = host.logs().engineDiagnostics();
    // Only the line that starts with "engine: " counts as a diagnostic.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].text, "engine: refused a null child");
    auto game = host.logs().gameLines();
    // The plain log line and the tagged one both count as the game's.
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0].text, "---applicationDidEnterBackground");

    auto tagged = host.logs().androidLines("main");
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].priority, engine::LogPriority::Debug);
    EXPECT_EQ(tagged[0].text, "start hook");
}

TEST(HostInspection, EachTestWritesIntoItsOwnFolderAndReadsTheRepositoryAssets) {
    std::string folder;
    {
        // The inner scope ends the host's life before the folder is checked; the path is kept
        // outside because the host is gone by then.
        TestHost host;
        folder = host.folder();
        auto* files = engine::FileUtils::getInstance();
        // rfind with start 0 can match only at the very beginning, which makes this a "starts
        // with" test.
        EXPECT_EQ(files->getWritablePath().rfind(folder, 0), 0u) << files->getWritablePath();
        EXPECT_TRUE(files->writeStringToFile("x", files->getWritablePath() + "probe.txt"));
        EXPECT_TRUE(files->isFileExist("picture-sizes.tsv"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(HostInspection, ATemporaryAssetRootReplacesTheRepositoryOne) {
    TestHost host;
    std::string root = host.useTemporaryAssetRoot();
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read back.
    std::ofstream(root + "only-here.txt") << "here";

    auto* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("only-here.txt"), "here");
    // The repository's file is out of reach now, so the new root replaces the old one and isn't
    // just searched first.
    EXPECT_FALSE(files->isFileExist("picture-sizes.tsv"));
}

TEST(HostInspection, FindsSpritesByThePictureTheyShow) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        auto* scene = engine::Scene::create();
        auto* layer = engine::Node::create();
        // The arguments after the child are z and tag. Tags 1 and 3 share a picture, so the lookup
        // has to return both and leave out 2.
        layer->addChild(engine::Sprite::create("CloseNormal.png"), 0, 1);
        layer->addChild(engine::Sprite::create("CloseSelected.png"), 0, 2);
        layer->addChild(engine::Sprite::create("CloseNormal.png"), 0, 3);
        scene->addChild(layer);
        return scene;
    }));
    host.step();

    std::vector<engine::Sprite*> found = host.findByPicture("CloseNormal.png");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->getTag(), 1);
    EXPECT_EQ(found[1]->getTag(), 3);
    EXPECT_TRUE(host.findByPicture("HelloWorld.png").empty());
    // The leading line break and four spaces pin the sprite's line to depth two: scene, layer,
    // sprite.
    EXPECT_NE(
        host.dumpTree().find(
            "\n    engine::Sprite tag=2 pos=(0,0) world=(0,0) size=(80,80) scale=(1,1) "
            "rot=0 visible=1 opacity=255 z=0 gz=0 running=1 picture=\"CloseSelected.png\" anchor=(0.5,0.5) "
            "color=(255,255,255)\n"),
        std::string::npos)
        << host.dumpTree();
}
