/*
 * Runs frame animations on a live sprite, one host step at a time, and checks which picture,
 * rectangle and size the sprite ends up with. The fixture writes its pictures first and then
 * launches a scene whose callback loads the idle picture. Tests build an animation from the first
 * few frame pictures, wrap it in an action, run it on the shared sprite and advance the host.
 * Expected pictures are worked out from the step count at 60 steps a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "pictures_fixtures.h"
#include "support/TestHost.h"

using engine::Animate;
using engine::Animation;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using testsupport::TestHost;

namespace {

// A running sprite showing "idle.png" (20 × 20 points) and seven frame pictures "f0.png" …
// "f6.png" of sides 10, 12, … 22 points, at a content scale of 1.
class PicturesAnimate : public ::testing::Test {
protected:
    static constexpr int kFramePictures = 7;

    // The files must exist before the launch, because the scene callback loads idle.png at once. A
    // failed assertion here makes gtest skip the test body, so tests can use the sprite without a
    // null check.
    void SetUp() override {
        const std::string root = host.useTemporaryAssetRoot();
        ASSERT_TRUE(picturetests::writeSolidPng(root + "idle.png", 20, 20, Color4B(255, 255, 255, 255)));
        for (int i = 0; i < kFramePictures; ++i) {
            ASSERT_TRUE(picturetests::writeSolidPng(root + framePicture(i), sideOf(i), sideOf(i),
                                                    Color4B(static_cast<uint8_t>(30 * i), 0, 0, 255)));
        }
        ASSERT_TRUE(host.launchWithScene([this] {
            engine::Scene* scene = engine::Scene::create();
            sprite = Sprite::create("idle.png");
            scene->addChild(sprite);
            return scene;
        }));
        host.step();
    }

    static std::string framePicture(int i) { return "f" + std::to_string(i) + ".png"; }
    // Frame sides grow by two, so f1.png is 12 wide and f2.png 14, and the rectangle shows which
    // frame was applied. f5.png shares the 20 of idle.png.
    static int sideOf(int i) { return 10 + 2 * i; }

    // `frames` must stay within kFramePictures, since no later picture is written to the asset
    // folder.
    static Animation* animationOf(int frames, float delay, bool restore) {
        Animation* animation = Animation::create();
        for (int i = 0; i < frames; ++i)
            animation->addSpriteFrameWithFile(framePicture(i));
        animation->setDelayPerUnit(delay);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }

    // Three frames of 0.1 s: 6 steps each at 1/60 s.
    static Animation* threeFrames(bool restore) { return animationOf(3, 0.1f, restore); }

    // The picture the sprite shows after each of `frames` steps.
    std::vector<std::string> shownPerStep(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            host.step();
            // Read after the step, so entry k belongs to step k + 1 of this call. A second call
            // continues where the first stopped.
            shown.push_back(sprite->getTextureName());
        }
        return shown;
    }

    // Name, rectangle and size are checked separately because a plain texture swap changes the
    // name and leaves the other two as they were.
    void expectShowing(const std::string& picture, float side) {
        EXPECT_EQ(sprite->getTextureName(), picture);
        EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, side, side));
        EXPECT_EQ(sprite->getContentSize(), Size(side, side));
    }

    TestHost host;
    Sprite* sprite = nullptr;
};

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

TEST_F(PicturesAnimate, FrameIShowsFromITimesTheDelayAndTheLastFrameStays) {
    struct Case {
        int frames;
        float delay;
        int stepsPerFrame;
    };
    // Steps per frame are the delay times 60: 0.1 s gives 6, 0.05 s gives 3 and 0.15 s gives 9.
    // The cases share one sprite, each starting after the previous action has ended.
    for (const Case& c : {Case{3, 0.1f, 6}, Case{2, 0.05f, 3}, Case{7, 0.15f, 9}}) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames of " + std::to_string(c.delay) + " s");
        Animate* animate = Animate::create(animationOf(c.frames, c.delay, false));
        EXPECT_FLOAT_EQ(animate->getDuration(), c.frames * c.delay);
        sprite->runAction(animate);

        // The first step counts zero time; step k (from 0) has seen k / 60 s. The step that
        // reaches the duration ends the action.
        const int lastStep = c.frames * c.stepsPerFrame;
        std::vector<std::string> expected;
        // For three frames of 6 steps, k runs from 0 to 18. Steps 0 to 5 show f0.png, and k = 18
        // would give index 3, which the cap turns into 2, the last frame.
        for (int k = 0; k <= lastStep; ++k)
            expected.push_back(framePicture(std::min(k / c.stepsPerFrame, c.frames - 1)));
        // These are steps 0 to lastStep - 1, so the action must still be running. The single step
        // after them reaches the duration and removes it.
        const std::vector<std::string> beforeTheEnd = shownPerStep(lastStep);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
        const std::vector<std::string> atTheEnd = shownPerStep(1);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(joined({beforeTheEnd, atTheEnd}), expected);

        host.step(2);
        expectShowing(framePicture(c.frames - 1), sideOf(c.frames - 1));
    }
}

TEST_F(PicturesAnimate, EachFrameSetsRectangleAndSizeAndALaterSwapKeepsThem) {
    sprite->runAction(Animate::create(threeFrames(false)));
    // The seventh step is k = 6, and 6 / 6 picks frame 1.
    host.step(7);
    expectShowing("f1.png", 12);

    // The animation ends well within these steps and leaves f2.png at 14 × 14, the rectangle that
    // idle.png then inherits.
    host.step(30);
    sprite->setTexture("idle.png");

    expectShowing("idle.png", 14);
}

TEST_F(PicturesAnimate, RestoreBringsBackTheFrameFromBeforeAtTheEnd) {
    sprite->runAction(Animate::create(threeFrames(true)));

    const std::vector<std::string> shown = shownPerStep(20);

    // Index 17 is the last step before the duration is reached. Step 18 ends the action and
    // restores in the same step, so no step shows an empty or late state.
    EXPECT_EQ(shown[17], "f2.png");
    EXPECT_EQ(shown[18], "idle.png");
    expectShowing("idle.png", 20);
}

TEST_F(PicturesAnimate, StoppingMidwayKeepsTheCurrentFrameUnlessRestoreIsOn) {
    struct Case {
        bool restore;
        const char* picture;
        float side;
    };
    for (const Case& c : {Case{false, "f1.png", 12}, Case{true, "idle.png", 20}}) {
        SCOPED_TRACE(c.restore ? "restore" : "no restore");
        // Both calls are needed: the texture swap alone would keep the 12 × 12 rectangle left by
        // the first case, and the restoring case would then bring back that size.
        sprite->setTexture("idle.png");
        sprite->setTextureRect(Rect(0, 0, 20, 20));
        engine::Action* animate = sprite->runAction(Animate::create(threeFrames(c.restore)));
        host.step(8);

        sprite->stopAction(animate);
        // One more step shows that the stopped action no longer touches the sprite.
        host.step();

        expectShowing(c.picture, c.side);
    }
}
