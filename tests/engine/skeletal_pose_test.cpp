/*
 * Checks the numbers behind the drawing: bone positions at chosen animation times, the world
 * vertices of four attachments, and lookups of skins, slots and animations. The nodes are never
 * placed in a scene; the tests load them and call update themselves. Expected values follow from
 * the skeleton described in the fixture, with angles in degrees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/skeletal/SkeletonAttachment.h"
#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonSlot.h"
#include "skeletal_fixture.h"

using engine::SkeletonAttachment;
using engine::SkeletonBone;
using engine::SkeletonNode;
using engine::SkeletonSlot;
using skeletaltests::SkeletalTest;

namespace {

constexpr float kNear = 1e-3f;

// Returns x and y in turn for each vertex, or an empty list when the slot is unknown or holds
// nothing. The buffer is sized from the attachment before the slot writes into it.
std::vector<float> worldVertices(const SkeletonNode* node, const char* slotName) {
    const SkeletonSlot* slot = node->findSlot(slotName);
    if (!slot || !slot->getAttachment())
        return {};
    std::vector<float> values(static_cast<std::size_t>(slot->getAttachment()->getWorldVerticesLength()));
    slot->computeWorldVertices(values.data());
    return values;
}

void expectVertices(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test
    // carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kNear) << "value " << i;
}

}  // namespace

using SkeletalPose = SkeletalTest;

TEST_F(SkeletalPose, BoneWorldValuesFollowTheAnimationAtSetTimes) {
    struct Case {
        const char* animation;
        float time;
        const char* bone;
        float x, y, rotation;
    };
    const Case cases[] = {
        {"swing", 0.0f, "upper", 100, 50, 90},
        {"swing", 0.0f, "lower", 100, 110, 90},
        // A child under its turned parent: 60 along the parent's x axis.
        {"swing", 0.5f, "lower", 100 - 42.4264f, 50 + 42.4264f, 135},
        {"hop", 0.2f, "upper", 100, 50, -30},  // stepped: still at x 0 before 0.25 s
        {"hop", 0.375f, "upper", 250, 50, -30},
        {"hop", 0.375f, "lower", 250 + 51.9615f, 50 - 30, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.time) + " " + c.bone);
        // A new node for each case, so no track or pose is left from the one before.
        SkeletonNode* node = load();
        ASSERT_NE(node, nullptr);
        node->setAnimation(0, c.animation, true);
        node->update(0.0f);
        node->update(c.time);
        const SkeletonBone* bone = node->findBone(c.bone);
        ASSERT_NE(bone, nullptr);
        EXPECT_NEAR(bone->getWorldX(), c.x, kNear);
        EXPECT_NEAR(bone->getWorldY(), c.y, kNear);
        EXPECT_NEAR(bone->getWorldRotation(), c.rotation, kNear);
    }
}

// With the bone turned 90°, a local point (x, y) lands at (-y, x) from the bone's origin. The
// hand's bottom left corner (0, -5) therefore becomes (105, 110). For the sleeve, the middle
// vertex is the mean of its two bone results: (60 + 120) / 2 = 90.
TEST_F(SkeletalPose, WorldVerticesOfEachAttachmentType) {
    SkeletonNode* node = load();
    ASSERT_NE(node, nullptr);
    // Region 20 × 10 centred 10 along "lower", which points up: its corners bottom left,
    // top left, top right, bottom right.
    ASSERT_EQ(node->findSlot("hand")->getAttachment()->getWorldVerticesLength(), 8);
    expectVertices(worldVertices(node, "hand"), {105, 110, 95, 110, 95, 130, 105, 130});
    expectVertices(worldVertices(node, "box"), {100, 50, 100, 60, 90, 60});
    expectVertices(worldVertices(node, "mesh"), {0, 0, 30, 0, 0, 30});
    // Weighted: all upper; half upper (100, 60) and half lower (100, 120); all lower.
    expectVertices(worldVertices(node, "sleeve"), {100, 50, 100, 90, 90, 110});
    EXPECT_EQ(node->findSlot("box")->getAttachment()->getType(), SkeletonAttachment::Type::BoundingBox);
    EXPECT_EQ(node->findSlot("sleeve")->getAttachment()->getType(), SkeletonAttachment::Type::SkinnedMesh);
}

// The steps build on one another: the skin set here stays in force for the later checks, and each
// refused call is followed by a look at the state it must leave alone.
TEST_F(SkeletalPose, SkinsAndAttachmentsResolveOrRefuseWithoutChangingAnything) {
    SkeletonNode* node = load();
    ASSERT_NE(node, nullptr);
    const SkeletonSlot* hand = node->findSlot("hand");
    EXPECT_EQ(hand->getAttachment()->getPath(), "hand");

    EXPECT_FALSE(node->setSkin("nosuch"));
    EXPECT_EQ(hand->getAttachment()->getPath(), "hand");
    EXPECT_TRUE(node->setSkin("alt"));
    EXPECT_EQ(hand->getAttachment()->getPath(), "hand_alt");
    // The width tells the two skins apart by shape as well as by name, since the default hand is
    // 20 long.
    EXPECT_EQ(hand->getAttachment()->getRegionBox().width, 30);
    // Not in "alt": found in the default skin.
    EXPECT_TRUE(node->setAttachment("hand", "fist"));
    EXPECT_EQ(hand->getAttachment()->getName(), "fist");

    EXPECT_FALSE(node->setAttachment("hand", "nosuch"));
    EXPECT_FALSE(node->setAttachment("nosuch", "hand"));
    // Neither an unknown attachment nor an unknown slot clears what the hand already holds.
    EXPECT_EQ(hand->getAttachment()->getName(), "fist");
    EXPECT_EQ(node->findSlot("nosuch"), nullptr);
    EXPECT_EQ(node->findBone("nosuch"), nullptr);
    EXPECT_EQ(node->findSlot("empty")->getAttachment(), nullptr);
    EXPECT_EQ(node->setAnimation(0, "nosuch", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "nosuch", true, 0), nullptr);
    // The refused animations left nothing on track 0.
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_FALSE(node->setMix("swing", "nosuch", 0.2f));

    node->setToSetupPose();
    // The setup pose brings back the slot's own attachment in place of "fist", looked up in the
    // skin now set.
    EXPECT_EQ(hand->getAttachment()->getName(), "hand");
    EXPECT_EQ(hand->getAttachment()->getPath(), "hand_alt");  // the skin stays
}
