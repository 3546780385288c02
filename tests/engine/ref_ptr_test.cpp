/*
 * Checks who owns a node while RefPtr handles, parents and the autorelease pool each hold
 * references to it. Nodes come from create() with the pool's reference, so the tests drain the
 * pool first, and then the counts show just the handles and parents.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/TestHost.h"

using engine::Node;
using engine::Ref;
using engine::RefPtr;

namespace {

class RefPtrTest : public ::testing::Test {
protected:
    static void drain() { engine::AutoreleasePool::instance().drain(); }

    testsupport::TestHost host;
};

}  // namespace

TEST_F(RefPtrTest, KeepsARemovedChildAliveUntilReset) {
    const std::size_t before = Ref::liveCount();
    Node* parent = Node::create();
    // Retained by hand because the drain would otherwise take its last reference; the child is
    // covered by its handle.
    parent->retain();
    RefPtr<Node> child(Node::create());
    parent->addChild(child.get());
    drain();
    ASSERT_EQ(Ref::liveCount(), before + 2);

    child->removeFromParentAndCleanup(true);
    EXPECT_EQ(Ref::liveCount(), before + 2) << "the handle still holds the child";
    EXPECT_EQ(child->getParent(), nullptr);
    child.reset();
    EXPECT_FALSE(child);
    EXPECT_EQ(Ref::liveCount(), before + 1);
    parent->release();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(RefPtrTest, ResetCopyAndMoveEachOwnOneReference) {
    const std::size_t before = Ref::liveCount();
    RefPtr<Node> first(Node::create());
    drain();
    Node* node = first.get();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    // Releasing the old pointer before retaining the new one would destroy the node here, as its
    // count is 1.
    first.reset(first.get());
    EXPECT_EQ(node->getReferenceCount(), 1u) << "resetting to itself keeps it";
    {
        RefPtr<Node> copy = first;
        EXPECT_EQ(node->getReferenceCount(), 2u);
        // A move hands the reference over, so the count stays 2: first and moved.
        RefPtr<Node> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(moved.get(), node);
        EXPECT_EQ(node->getReferenceCount(), 2u);
    }
    EXPECT_EQ(node->getReferenceCount(), 1u);
    first.reset(Node::create());
    drain();
    EXPECT_EQ(Ref::liveCount(), before + 1) << "the replaced node is released";
    first = RefPtr<Node>();
    EXPECT_EQ(Ref::liveCount(), before);
}
