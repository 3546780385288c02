/*
 * Launches a scene with the test skeleton at (200, 300) and reads pixels back to see where its
 * parts land. A node-space point appears on screen shifted by that position, so the hand covers
 * 295..305 × 410..430. Points are chosen just inside and just outside the shapes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "render_fixtures.h"
#include "skeletal_fixture.h"
#include "support/ScreenCapture.h"

using engine::SkeletonNode;
using engine::Vec2;
using rendertests::isNear;
using skeletaltests::SkeletalTest;
using testsupport::ScreenCapture;

using SkeletalDrawing = SkeletalTest;

TEST_F(SkeletalDrawing, RegionsAndMeshesLandWhereTheirWorldVerticesSayWithChildrenAbove) {
    SkeletonNode* node = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        engine::Scene* scene = engine::Scene::create();
        node = load();
        node->setPosition(Vec2(200, 300));
        // Over the upper half of the hand (node y 120..130 of its 110..130).
        engine::Sprite* child =
            engine::Sprite::createWithTexture(rendertests::solidTexture(10, 10, skeletaltests::kGreen));
        child->setPosition(Vec2(100, 125));
        node->addChild(child);
        scene->addChild(node);
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    // The hand is 95..105 × 110..130 in node space, red; the mesh the blue quarter.
    EXPECT_TRUE(isNear(capture.pixelAt({300, 412}), skeletaltests::kRed));
    EXPECT_TRUE(isNear(capture.pixelAt({292, 415}), rendertests::kBlack));
    // The child covers the hand from y 420 up, so green here shows it is drawn above the skeleton.
    EXPECT_TRUE(isNear(capture.pixelAt({300, 428}), skeletaltests::kGreen));
    EXPECT_TRUE(isNear(capture.pixelAt({205, 305}), skeletaltests::kBlue));
    // The mesh is a triangle with legs of 30. Point (25, 25) lies in its bounding square but
    // beyond the slanted edge.
    EXPECT_TRUE(isNear(capture.pixelAt({225, 325}), rendertests::kBlack));
    // Bone debug lines: "lower" runs 40 up from (100, 110).
    EXPECT_TRUE(isNear(capture.pixelAt({300, 440}), rendertests::kBlack));
    // The hand ends at y 430, so whatever appears at 440 comes from the bone line.
    node->setDebugBones(true);
    host.step();
    EXPECT_NE(capture.pixelAt({300, 440}), rendertests::kBlack);
}
