#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonTrackEntry.h"
#include "skeletal_fixture.h"

using engine::SkeletonNode;
using engine::SkeletonTrackEntry;
using skeletaltests::SkeletalTest;
using Calls = std::vector<std::string>;

namespace {

const std::string kBeat = "event beat 7 0.250000 none";

}  // namespace

using SkeletalTrack = SkeletalTest;

TEST_F(SkeletalTrack, StartComesAtTheNextAdvanceAndALoopReportsEventsAndCompletionsAcrossItsWraps) {
    SkeletonNode* node = load();
    ASSERT_NE(node, nullptr);
    record(node);
    node->setAnimation(0, "swing", true);
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_STREQ(node->getCurrentAnimationName(0), "swing");

    node->update(0.0f);
    EXPECT_EQ(takeCalls(), Calls{"start swing"});
    // 1/60 s steps: the key at 0.5 s falls in the 30th, the loop ends in the 60th.
    std::vector<std::pair<int, std::string>> seen;
    for (int frame = 1; frame <= 150; ++frame) {
        node->update(1.0f / 60.0f);
        for (const std::string& call : takeCalls())
            seen.emplace_back(frame, call);
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {30, kBeat}, {60, "complete 1"}, {90, kBeat}, {120, "complete 2"}, {150, kBeat}};
    EXPECT_EQ(seen, expected);

    // One long step over a wrap keeps time order.
    node->update(1.0f);
    EXPECT_EQ(takeCalls(), (Calls{"complete 3", kBeat}));
}

TEST_F(SkeletalTrack, QueuedEntriesStartByTheirDelayAndReportInOrderAcrossTheSwitch) {
    struct Case {
        float delay;
        double start;
    };
    // After "swing" (1.0 s) started at 0: a positive delay counts from its start; 0 and
    // negative delays from its end.
    const Case cases[] = {{0.3f, 0.3}, {0.0f, 1.0}, {-0.25f, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        SkeletonNode* node = load();
        ASSERT_NE(node, nullptr);
        record(node);
        node->setAnimation(0, "swing", true);
        SkeletonTrackEntry* hop = node->addAnimation(0, "hop", false, c.delay);
        ASSERT_NE(hop, nullptr);
        hop->setStartListener([this](int) { calls.push_back("own start"); });
        node->update(0.0f);
        takeCalls();
        int frames = 0;
        while (node->getCurrent(0) != hop && frames < 200) {
            node->update(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_NEAR(hop->getStartTime(), c.start, 1e-6);
        EXPECT_EQ(frames, static_cast<int>(c.start * 60 + 0.5));
    }

    // The whole switch inside one advance: the old entry up to the switch, then the new one.
    SkeletonNode* node = load();
    record(node);
    node->setAnimation(0, "swing", true);
    node->addAnimation(0, "hop", false, 0.0f)->setStartListener([this](int) {
        calls.push_back("own start");
    });
    node->update(0.0f);
    node->update(0.9f);
    takeCalls();
    node->update(1.0f);
    EXPECT_EQ(takeCalls(), (Calls{"complete 1", "end", "start hop", "own start", "complete 1"}));
    // A one-shot completes once, holds and stays current.
    node->update(1.0f);
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_STREQ(node->getCurrentAnimationName(0), "hop");
    EXPECT_NEAR(node->findBone("upper")->getWorldX(), 300, 1e-3);
}

TEST_F(SkeletalTrack, SetAnimationReportsEndAndStartAtTheNextAdvanceAndAnUnstartedEntryNothing) {
    SkeletonNode* node = load();
    ASSERT_NE(node, nullptr);
    record(node);
    node->setAnimation(0, "swing", true);
    node->update(0.1f);
    takeCalls();
    node->setAnimation(0, "hop", true);
    node->setAnimation(0, "swing", false);  // replaces "hop" before it started
    EXPECT_EQ(takeCalls(), Calls{});
    node->update(0.0f);
    EXPECT_EQ(takeCalls(), (Calls{"end", "start swing"}));

    // Calls from a listener wait for the end of the advance.
    node->setCompleteListener([&](int, int) {
        calls.push_back("complete");
        node->setAnimation(0, "hop", false);
        calls.push_back(std::string("current ") + node->getCurrentAnimationName(0));
    });
    node->update(1.0f);
    EXPECT_EQ(takeCalls(), (Calls{kBeat, "complete", "current swing"}));
    node->update(0.0f);
    EXPECT_EQ(takeCalls(), (Calls{"end", "start hop"}));
}

TEST_F(SkeletalTrack, HalfWayThroughAMixTheBoneIsHalfWayTurningTheShortWay) {
    SkeletonNode* node = load();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->setMix("swing", "hop", 0.2f));
    node->setAnimation(0, "swing", true);
    node->update(0.0f);
    node->update(0.5f);
    node->setAnimation(0, "hop", true);
    node->update(0.1f);
    // "swing" at 0.6 s turns upper to 144°, "hop" sets 330°: half-way the short way (-186 + 360)
    // is 144 − 87 = 57°, not the long way's 237°.
    EXPECT_NEAR(node->findBone("upper")->getWorldRotation(), 57.0f, 1e-3);
    node->update(0.1f);
    EXPECT_NEAR(node->findBone("upper")->getWorldRotation(), -30.0f, 1e-3);
    // Without a mix the pose cuts over at once.
    node->setAnimation(0, "swing", true);
    node->update(0.1f);
    EXPECT_NEAR(node->findBone("upper")->getWorldRotation(), 99.0f, 1e-3);
}

TEST_F(SkeletalTrack, TheTimeScaleMultipliesAManualAdvance) {
    SkeletonNode* node = load();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "swing", true);
    node->setTimeScale(0.5f);
    node->update(1.0f);
    EXPECT_DOUBLE_EQ(node->getTrackTime(0), 0.5);
    EXPECT_NEAR(node->findBone("upper")->getWorldRotation(), 135.0f, 1e-3);
}

TEST_F(SkeletalTrack, OnStageItAdvancesEachFrameUnlessAutoAdvanceIsOff) {
    SkeletonNode* automatic = nullptr;
    SkeletonNode* manual = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        engine::Scene* scene = engine::Scene::create();
        automatic = load();
        manual = load();
        manual->setAutoAdvance(false);
        for (SkeletonNode* node : {automatic, manual}) {
            node->setAnimation(0, "swing", true);
            scene->addChild(node);
        }
        return scene;
    }));
    host.step(31);  // the scene enters at frame 1, so frames 2..31 advance

    EXPECT_NEAR(automatic->getTrackTime(0), 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(manual->getTrackTime(0), 0.0);
    manual->update(0.25f);
    EXPECT_NEAR(manual->getTrackTime(0), 0.25, 1e-6);
}
