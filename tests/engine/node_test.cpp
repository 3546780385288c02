/*
 * Builds small node trees by hand and compares the results with numbers worked out on paper. The
 * first tests push points and boxes through nested transforms, and later ones cover child order,
 * refused children, cascading colour and opacity, and the lifetime of nodes and user objects. The
 * fixture gives each test its own host, which supplies the logs, the frame steps and the running
 * scene. Lifetime checks compare the engine-wide count of live objects before and after, so
 * pending autoreleases matter there.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;
using testsupport::TestHost;

namespace {

Node* makeNode(Vec2 position, engine::Size size, Vec2 anchor, float sx, float sy, float rotation) {
    Node* node = Node::create();
    node->setPosition(position);
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setScale(sx, sy);
    node->setRotation(rotation);
    return node;
}

// The default tolerance absorbs the float error that sines, cosines and matrix inverses leave
// behind.
void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class NodeTest : public ::testing::Test {
protected:
    TestHost host;
};

}  // namespace

TEST_F(NodeTest, ConversionsRoundTripThroughRotatedScaledAndFlippedParents) {
    struct Case {
        const char* name;
        float sx, sy, rotation;
    };
    // The mirrored rows have a negative determinant, which a conversion that handled only rotation
    // and positive scale would get wrong.
    const Case cases[] = {{"rotated", 1, 1, 30},
                          {"scaled", 2.5f, 0.4f, 0},
                          {"mirrored", -1, 1, 0},
                          {"mirrored and rotated", -0.8f, 1.2f, -135},
                          {"upside down", 1, -1, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = makeNode({100, 50}, {640, 960}, {0, 0}, 1, 1, 0);
        Node* parent = makeNode({200, 300}, {120, 80}, {0.5f, 0.5f}, c.sx, c.sy, c.rotation);
        Node* child = makeNode({10, 20}, {40, 40}, {0.052f, 0.9673333f}, 1.5f, 1.5f, 15);
        root->addChild(parent);
        parent->addChild(child);
        for (Vec2 p : {Vec2(0, 0), Vec2(13.5f, -7), Vec2(40, 40)}) {
            // Goes out through child, parent and root and back through the inverse, so an error in
            // either direction shows unless both make the same one.
            expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
        }
        // The parent's centre is its anchor, so it lands on its position in the root.
        expectNear(parent->convertToWorldSpace(Vec2(60, 40)), Vec2(300, 350));
    }
}

TEST_F(NodeTest, ClockwiseRotationAndMirroringCarryToChildren) {
    Node* parent = makeNode({0, 0}, {0, 0}, {0, 0}, 1, 1, 90);
    Node* child = makeNode({10, 0}, {0, 0}, {0, 0}, 1, 1, 0);
    parent->addChild(child);
    expectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(0, -10));  // +x turns to -y
    parent->setRotation(0);
    parent->setScaleX(-1);
    // The child's point (5, 5) is (15, 5) in the parent after the child's offset of 10, and the
    // mirrored x axis makes that (-15, 5).
    expectNear(child->convertToWorldSpace(Vec2(5, 5)), Vec2(-15, 5));
}

// A scale of zero squashes the plane to a point, so the transform has no inverse. The conversion
// then answers with -FLT_MAX in both coordinates, which lies outside any ordinary rectangle, so a
// hit test on the result fails by itself. The child's own scale is 1, yet it gets the same answer
// because its chain runs through the parent.
TEST_F(NodeTest, SingularTransformsGiveTheUnhittablePoint) {
    Node* parent = makeNode({50, 50}, {100, 100}, {0.5f, 0.5f}, 0, 0, 0);
    Node* child = makeNode({10, 10}, {20, 20}, {0.5f, 0.5f}, 1, 1, 0);
    parent->addChild(child);
    for (Node* node : {parent, child}) {
        Vec2 p = node->convertToNodeSpace(Vec2(50, 50));
        EXPECT_EQ(p.x, -FLT_MAX);
        EXPECT_EQ(p.y, -FLT_MAX);
        EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
    }
    Rect box = parent->getBoundingBox();
    // With no extent left, the box shrinks onto the anchor, which sits at the node's position.
    EXPECT_EQ(box, Rect(50, 50, 0, 0));
}

// The box is the upright rectangle around the four transformed corners, in the parent's space. A
// quarter turn of 40 by 20 about (100, 100) swaps the sides, so the origin is (100 - 10, 100 -
// 20). The eighth turn pivots on the corner at (0, 0): (10, 0) goes to (7.07, -7.07) and (10, 10)
// to (14.14, 0), which gives the lowest y and the width.
TEST_F(NodeTest, BoundingBoxesOfRotatedAndMirroredChildren) {
    struct Case {
        const char* name;
        Node* node;
        Rect expected;
    };
    const Case cases[] = {
        {"plain, anchor centre", makeNode({100, 100}, {40, 20}, {0.5f, 0.5f}, 1, 1, 0), Rect(80, 90, 40, 20)},
        {"quarter turn", makeNode({100, 100}, {40, 20}, {0.5f, 0.5f}, 1, 1, 90), Rect(90, 80, 20, 40)},
        {"eighth turn", makeNode({0, 0}, {10, 10}, {0, 0}, 1, 1, 45),
         Rect(0, -7.0710678f, 14.142136f, 14.142136f)},
        {"mirrored", makeNode({100, 100}, {40, 20}, {0, 0}, -1, 1, 0), Rect(60, 100, 40, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect box = c.node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

// The flag changes what the position refers to, not what scaling turns about. At half scale the
// centre (320, 480) stays put, and the origin moves to 320 - 160 and 480 - 240.
TEST_F(NodeTest, IgnoringTheAnchorPlacesTheOriginButKeepsThePivot) {
    Node* layer = makeNode({0, 0}, {640, 960}, {0.5f, 0.5f}, 1, 1, 0);
    layer->setIgnoreAnchorPointForPosition(true);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2::ZERO);
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace(Vec2(320, 480)), Vec2(320, 480));
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(160, 240));
}

// Equal z values fall back to the order of arrival, so a stays before c at first. Setting a z
// counts as a new arrival even when the value is unchanged, which moves a behind c.
TEST_F(NodeTest, ChildrenStaySortedByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    d->setLocalZOrder(-1);
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d);  // its own local z
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
    a->setLocalZOrder(1);  // latest arrival among equals
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));

    std::vector<Node*> order;
    // Children with a negative z come before their parent and the rest after it, so d leads.
    parent->collectVisitOrder(order, true);
    EXPECT_EQ(order, (std::vector<Node*>{d, parent, b, c, a}));
}

TEST_F(NodeTest, RefusedChildrenAreLoggedAndChangeNothing) {
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    // Counting from here leaves out whatever the host logged while starting. The first addChild is
    // valid and adds nothing, so the two extra entries belong to the second parent and the null
    // child.
    std::size_t diagnosticsBefore = host.logs().engineDiagnostics().size();
    parent->addChild(child);
    other->addChild(child);
    parent->addChild(nullptr);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(host.logs().engineDiagnostics().size(), diagnosticsBefore + 2);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromCascadingParents) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(0);
    parent->setColor(engine::Color3B(50, 50, 50));
    // A parent with opacity 0 would hide the child if cascading were on from the start.
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::WHITE);

    parent->setCascadeOpacityEnabled(true);
    // The parent's colour was set earlier, so enabling the cascade has to bring the child up to
    // date with it.
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    // Integer division drops the remainder: 25600 / 255 gives 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(50, 50, 50));
}

TEST_F(NodeTest, RemovingANodeFromItsOwnCallbackIsSafe) {
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    host.step();
    // Lets go of the holder from inside its own child's update, while the engine is still in the
    // middle of calling that node.
    struct SelfRemover : Node {
        int updates = 0;
        void update(float) override {
            ++updates;
            getParent()->removeFromParent();  // the holder, and with it this node
        }
    };
    Node* holder = Node::create();
    auto* remover = new SelfRemover();
    remover->init();
    remover->autorelease();
    holder->addChild(remover);
    host.runningScene()->addChild(holder);
    remover->scheduleUpdate();
    // Taken while holder and remover are both alive, so a drop of exactly two shows that neither
    // leaks.
    std::size_t before = engine::Ref::liveCount();
    host.step(3);
    EXPECT_EQ(host.runningScene()->getChildrenCount(), 0u);
    EXPECT_EQ(engine::Ref::liveCount(), before - 2);
}

namespace {

// A user object of its own type, so the test can read it back through a cast.
class Marker : public engine::Ref {
public:
    static Marker* create() {
        auto* marker = new Marker();
        marker->autorelease();
        return marker;
    }
    int value = 0;
};

}  // namespace

// Follows the live count through the life of a user object. The pool is drained before a count
// whenever a new marker was made, because until then the pool's own reference would keep it alive
// and hide who really holds it.
TEST_F(NodeTest, TheUserObjectIsRetainedUntilReplacedClearedOrTheNodeDies) {
    const std::size_t before = engine::Ref::liveCount();
    Node* node = Node::create();
    // Keeps the node alive through the drains below, until the release at the end.
    node->retain();
    Marker* first = Marker::create();
    first->value = 7;
    node->setUserObject(first);
    engine::AutoreleasePool::instance().drain();  // now only the node keeps the marker
    ASSERT_EQ(engine::Ref::liveCount(), before + 2);
    auto* readBack = dynamic_cast<Marker*>(node->getUserObject());
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->value, 7);
    // A cast to an unrelated type must give null, so the object keeps its real type while stored.
    EXPECT_EQ(dynamic_cast<Node*>(node->getUserObject()), nullptr);

    node->setUserObject(Marker::create());
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::Ref::liveCount(), before + 2) << "the replaced object is released";

    // No drain is needed here, since the node held the last reference and clearing it frees the
    // marker at once.
    node->setUserObject(nullptr);
    EXPECT_EQ(node->getUserObject(), nullptr);
    EXPECT_EQ(engine::Ref::liveCount(), before + 1);

    node->setUserObject(Marker::create());
    engine::AutoreleasePool::instance().drain();
    node->release();
    EXPECT_EQ(engine::Ref::liveCount(), before) << "the object goes with its node";
}
