/*
 * Checks when scene changes requested from the director take effect, and in which order scenes
 * exit, are cleaned up, are destroyed and enter. Tracked scenes and nodes write their lifecycle
 * calls and timer fires into one shared journal, which the tests clear just before the part they
 * want to observe. A test host launches the first scene and advances the engine frame by frame.
 * Requests made between or inside frames show their result after the next step, so the tests step
 * first and then compare the journal and the stack.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

using engine::Director;
using engine::Node;
using engine::Scene;
using testsupport::TestHost;

namespace {

struct Journal {
    std::vector<std::string> events;
    void add(const std::string& who, const char* what) { events.push_back(who + " " + what); }
    // Matches the whole entry, name and event together, so "hub enter" is not counted when "fresh
    // hub enter" was written.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(events.begin(), events.end(), entry));
    }
};
// Lives at namespace scope because tracked nodes write to it from their destructors, which can run
// after a test body has ended. Entries therefore carry over between tests until someone clears
// them.
Journal journal;

// A node that writes its lifecycle calls and timer fires into the journal.
template <class Base>
class Tracked : public Base {
public:
    // The name is set before init, so an entry written from then on carries it. The node ends up
    // in the autorelease pool and survives only if a parent, the scene stack or another owner
    // takes it.
    static Tracked* create(const std::string& name) {
        auto* node = new Tracked();
        node->name = name;
        node->init();
        node->autorelease();
        return node;
    }
    ~Tracked() override { journal.add(name, "destroyed"); }
    // The base class runs first in this and the two overrides below, so an entry means that the
    // engine's own part of the step is complete.
    void onEnter() override {
        Base::onEnter();
        journal.add(name, "enter");
    }
    void onExit() override {
        Base::onExit();
        journal.add(name, "exit");
    }
    void cleanup() override {
        Base::cleanup();
        journal.add(name, "cleanup");
    }
    // Takes the elapsed time only because the timer selector needs that signature.
    void fire(float) { journal.add(name, "fire"); }
    std::string name;
};
using TrackedScene = Tracked<Scene>;
using TrackedNode = Tracked<Node>;

Director* director() {
    return Director::getInstance();
}

class SceneStackTest : public ::testing::Test {
protected:
    // The first clear drops leftovers of an earlier test, the second drops what launching and
    // entering wrote. Each test thus starts with the first scene running and an empty journal.
    void SetUp() override {
        journal.events.clear();
        ASSERT_TRUE(host.launchWithScene([this] {
            first = TrackedScene::create("first");
            return first;
        }));
        host.step();
        journal.events.clear();
    }
    TestHost host;
    // A borrowed pointer, valid while the scene stack holds the scene. Once a test replaces the
    // first scene, it may only be compared, not followed.
    TrackedScene* first = nullptr;
};

}  // namespace

TEST_F(SceneStackTest, ReplaceSwitchesAtTheSwitchPointAndFreezesTheOldSceneAtOnce) {
    // The host's frames last 1/60 s, so 0.1 s is six frames. Five pass here, and the sixth is the
    // one in which the replacement is requested.
    first->scheduleOnce(timer_selector(TrackedScene::fire), 0.1f);
    host.step(5);  // the one-shot is due in the coming frame
    Scene* seenAfterRequest = nullptr;
    Scene* next = nullptr;
    // Queued so that the request is made inside the frame where the one-shot is due. If the old
    // scene kept its timers until the switch, it could still fire in that frame.
    director()->queueInputEvent([&] {
        next = TrackedScene::create("next");
        director()->replaceScene(next);
        seenAfterRequest = director()->getRunningScene();
    });
    host.step();
    // Inside the callback the old scene is still the running one, because the request only takes
    // effect later in the frame.
    EXPECT_EQ(seenAfterRequest, first);
    EXPECT_EQ(host.runningScene(), next);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"first exit", "first cleanup", "first destroyed", "next enter"}));
    // Half a second more, to catch a timer that outlived its scene.
    host.step(30);
    EXPECT_EQ(journal.count("first fire"), 0);
}

TEST_F(SceneStackTest, PushPausesThePushedOverSceneAndPopReentersEveryNode) {
    TrackedNode* child = TrackedNode::create("child");
    TrackedNode* grandchild = TrackedNode::create("grandchild");
    child->addChild(grandchild);
    first->addChild(child);
    child->schedule(timer_selector(TrackedNode::fire), 0.5f);
    // 15 frames are 0.25 s of the 0.5 s interval. The clear that follows removes what adding the
    // two nodes wrote.
    host.step(15);  // half-way to the first fire
    journal.events.clear();

    director()->pushScene(TrackedScene::create("cover"));
    // Two seconds would be enough for four fires if the timer kept running. The covered nodes exit
    // but are not cleaned up, which is what lets their timers survive.
    host.step(120);
    EXPECT_EQ(journal.count("child fire"), 0);
    EXPECT_EQ(journal.count("first cleanup"), 0);
    EXPECT_EQ(journal.count("grandchild exit"), 1);

    director()->popScene();
    host.step();
    EXPECT_EQ(host.runningScene(), first);
    for (const char* name :
         {"first enter", "child enter", "grandchild enter", "cover cleanup", "cover destroyed"}) {
        EXPECT_EQ(journal.count(name), 1) << name;
    }
    journal.events.clear();
    // 15 frames before the push and 15 now complete the interval of 30. A timer restarted from
    // zero would not have fired yet.
    host.step(15);  // the held half interval
    EXPECT_EQ(journal.count("child fire"), 1);
}

TEST_F(SceneStackTest, PushThenPopInOneFrameLeavesTheSceneUntouched) {
    // No step lies between the two calls, so the pushed scene never enters. It is still cleaned up
    // and destroyed, and the first scene sees neither an exit nor an enter.
    director()->pushScene(TrackedScene::create("flash"));
    director()->popScene();
    host.step();
    EXPECT_EQ(host.runningScene(), first);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"flash cleanup", "flash destroyed"}));
}

TEST_F(SceneStackTest, RefusedRequestsLeaveTheStackAsItWas) {
    // Taken as a baseline, so lines already logged do not matter. Popping the last scene, pushing
    // null and replacing with null add one line each.
    std::size_t diagnosticsBefore = host.logs().engineDiagnostics().size();
    director()->popScene();
    director()->pushScene(nullptr);
    director()->replaceScene(nullptr);
    host.step();
    EXPECT_EQ(host.runningScene(), first);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(host.logs().engineDiagnostics().size(), diagnosticsBefore + 3);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(SceneStackTest, ScenesDroppedUnseenAreCleanedUpAtTheSwitchPoint) {
    // [first, hub, game, pause] → pop, pop, replace → [first, fresh hub]
    director()->pushScene(TrackedScene::create("hub"));
    // Stepping after each push lets every scene really enter before the next one covers it.
    host.step();
    director()->pushScene(TrackedScene::create("game"));
    host.step();
    director()->pushScene(TrackedScene::create("pause"));
    host.step();
    journal.events.clear();

    // The pops take off pause and game, and the replacement takes hub. Game and hub each reach the
    // top only between requests in the same frame, so neither may enter again.
    director()->popScene();
    director()->popScene();
    director()->replaceScene(TrackedScene::create("fresh hub"));
    host.step();
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_EQ(host.runningScene(), host.sceneStack().back());
    for (const char* name : {"pause exit", "pause cleanup", "game cleanup", "hub cleanup", "pause destroyed",
                             "game destroyed", "hub destroyed", "fresh hub enter"}) {
        EXPECT_EQ(journal.count(name), 1) << name;
    }
    EXPECT_EQ(journal.count("game enter"), 0);
    EXPECT_EQ(journal.count("hub enter"), 0);
}

TEST_F(SceneStackTest, DirectorEndExitsAndCleansEverySceneAtTheEndOfTheFrame) {
    director()->pushScene(TrackedScene::create("top"));
    host.step();
    journal.events.clear();
    // Ends the director from within a frame. Only the top scene exits here: the first one already
    // did so when it was covered, and now just needs its cleanup.
    director()->queueInputEvent([] { director()->end(); });
    host.step();
    EXPECT_TRUE(director()->hasEnded());
    for (const char* name :
         {"top exit", "top cleanup", "first cleanup", "top destroyed", "first destroyed"}) {
        EXPECT_EQ(journal.count(name), 1) << name;
    }
    // Once ended, further steps must not advance the frame counter.
    uint64_t frames = director()->getTotalFrames();
    host.step(5);
    EXPECT_EQ(director()->getTotalFrames(), frames);
}

// Does without the fixture, whose setup would already have stepped past the first frame.
TEST(FirstSceneTest, EntersAtFrameOneAndItsLaunchTimersCountFromFrameTwo) {
    journal.events.clear();
    TestHost host;
    TrackedScene* scene = nullptr;
    uint64_t enteredAt = 0;
    std::vector<uint64_t> fires;
    struct Probe : Scene {
        std::vector<uint64_t>* fires = nullptr;
        void tick(float) { fires->push_back(Director::getInstance()->getTotalFrames()); }
    };
    Probe* probe = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        scene = TrackedScene::create("launch");
        probe = new Probe();
        probe->init();
        probe->autorelease();
        probe->fires = &fires;
        scene->addChild(probe);
        // Even with no delay, a timer set up during launch waits for frame 2. The third step shows
        // that it fires once and does not repeat.
        probe->scheduleOnce(timer_selector(Probe::tick), 0.0f);
        return scene;
    }));
    // Looks during the draw of frame 1. The value stays 0 if the scene is not running by then or
    // if the hook is never called.
    host.atFrame(1, engine::FramePhase::Draw, [&] { enteredAt = scene->isRunning() ? 1 : 0; });
    host.step(3);
    EXPECT_EQ(enteredAt, 1u);
    EXPECT_EQ(fires, std::vector<uint64_t>{2});
}
