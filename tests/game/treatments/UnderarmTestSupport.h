#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/JvmHost.h"
#include "support/NodeFinder.h"
#include "support/TestHost.h"
#include "treatments/GR_UnderarmWaxingScene.h"

// Helpers of the underarm treatment's tests; header-only, so each test program carries its own.
namespace underarmtest {

using engine::Vec2;
using salontest::useAssetsWithout;
using salontest::videoCompletedOnJavaThread;
using Scene = GR_UnderarmWaxingScene;

constexpr int kFramesPerSecond = 60;
constexpr int kHandOverLimit = 600;
// The icons in step order.
const char* const kIcons[Scene::kToolCount] = {
    "arm_xzt_myc.png", "arm_xzt_pt.png", "arm_xzt_mj.png",  "arm_xzt_jd.png",  "arm_xzt_qmj.png",
    "arm_xzt_qmt.png", "arm_xzt_yg.png", "arm_xzt_gmd.png", "arm_xzt_ckt.png", "arm_xzt_xs.png"};

inline int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

inline Vec2 worldAnchor(const engine::Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getStoredContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

inline void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

inline engine::RecordingAudioBackend& sounds() {
    return coretest::sounds();
}

// The frames in which `file` was played, and in which an effect id was stopped.
inline std::vector<uint64_t> playFrames(const std::string& file) {
    std::vector<uint64_t> frames;
    for (const engine::AudioCall& call : sounds().callsOf(engine::AudioCallKind::PlayEffect)) {
        if (call.file == file)
            frames.push_back(call.frame);
    }
    return frames;
}

// Plays the treatment as a player does, with real touches through the host: picks each tool up
// off its tray spot and drops its anchor in the middle of the target box.
class UnderarmPlayer {
public:
    explicit UnderarmPlayer(testsupport::TestHost& host) : host_(host) {}

    Scene* scene() const { return host_.findFirst<Scene>(); }
    KVTouchableSprite* tool(int tag) const {
        for (engine::Node* node : testsupport::NodeFinder::where(
                 host_.runningScene(), [tag](engine::Node* n) { return n->getTag() == tag; })) {
            if (auto* found = dynamic_cast<KVTouchableSprite*>(node))
                return found;
        }
        return nullptr;
    }
    engine::Sprite* arm() const { return picture("arm_body.png"); }
    engine::Sprite* picture(const std::string& name, std::size_t nth = 0) const {
        std::vector<engine::Sprite*> found = host_.findByPicture(name);
        return nth < found.size() ? found[nth] : nullptr;
    }
    // The `nth` child of the arm showing `name`.
    engine::Sprite* onArm(const std::string& name, std::size_t nth = 0) const {
        std::vector<engine::Sprite*> found;
        for (engine::Sprite* sprite : host_.findByPicture(name)) {
            if (sprite->getParent() == arm())
                found.push_back(sprite);
        }
        return nth < found.size() ? found[nth] : nullptr;
    }
    // The target of every tool: the redness overlay's box, in window space.
    engine::Rect targetBox() const { return worldBox(redness()); }
    Vec2 targetCentre() const {
        const engine::Rect box = targetBox();
        return Vec2(box.getMidX(), box.getMidY());
    }
    // The redness overlay: the arm's first child at z 1 after the face.
    engine::Sprite* redness() const { return dynamic_cast<engine::Sprite*>(arm()->getChildren().at(1)); }
    bool isCurrent(int tag) const {
        Scene* s = scene();
        return s && !s->sceneBusy && tool(tag) && tool(tag)->isTouchEnabled();
    }

    // Where a finger can pick the tool up: the middle of its hit box's part inside the window.
    Vec2 grabPoint(const KVTouchableSprite* sprite) const {
        const engine::Rect box = sprite->getNodeToWorldTransform().apply(sprite->getRect());
        const float left = std::max(box.getMinX(), 0.0f), right = std::min(box.getMaxX(), 640.0f);
        const float bottom = std::max(box.getMinY(), 0.0f), top = std::min(box.getMaxY(), 960.0f);
        return Vec2((left + right) / 2, (bottom + top) / 2);
    }

    // Picks the tool up and, in the next frame, carries its anchor onto `to`; returns the frame
    // of that move. The finger lifts in the frame after.
    uint64_t dragAnchorTo(int tag, const Vec2& to) {
        KVTouchableSprite* sprite = tool(tag);
        const Vec2 from = grabPoint(sprite);
        host_.input().touchBegan(from);
        host_.step();
        const Vec2 end = from + (to - worldAnchor(sprite));
        host_.input().touchMoved(end);
        host_.step();
        const uint64_t moved = host_.frame();
        host_.input().touchEnded(end);
        return moved;
    }
    uint64_t hit(int tag) { return dragAnchorTo(tag, targetCentre()); }

    // One touch that begins at `at` and moves `moves` times on the spot, one move a frame; the
    // finger lifts in the frame after the last move unless `lift` is false.
    void rub(const Vec2& at, int moves, bool lift = true) {
        host_.input().touchBegan(at);
        host_.step();
        for (int i = 0; i < moves; ++i) {
            host_.input().touchMoved(at + Vec2(static_cast<float>(i % 2), 0));
            host_.step();
        }
        if (lift) {
            host_.input().touchEnded(at);
            host_.step();
        }
    }

    void tapBandAidIcon() {
        host_.input().tap(worldAnchor(picture(kIcons[Scene::kBandAidTag - Scene::kBathBrushTag])));
        host_.step();
    }
    // Taps the lock tip's main button (video or mini game) once its board is at full size.
    void tapTipMainButton() {
        host_.step(15);
        engine::Sprite* board = picture("unlock/xiaobanzi1.png");
        ASSERT_NE(board, nullptr);
        for (auto* item : testsupport::NodeFinder::allOfType<engine::MenuItemImage>(board)) {
            auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            if (sprite && sprite->getTextureName() == "unlock/gf1.png") {
                const engine::Size& size = board->getContentSize();
                host_.input().tap(board->getPosition() + item->getPosition() -
                                  Vec2(size.width / 2, size.height / 2));
                host_.step();
                return;
            }
        }
        FAIL() << "no main button on the tip";
    }

    bool waitUntilCurrent(int tag) {
        return host_.stepUntil([&] { return isCurrent(tag); }, kHandOverLimit);
    }

    // Uses the tool of `tag` to its end, when it is current: the hit and, for the strip and the
    // ointment, the four pulls or the rub.
    void use(int tag) {
        if (tag == Scene::kWaxStripTag) {
            for (int strip = 0; strip < Scene::kWaxSpotCount; ++strip) {
                ASSERT_TRUE(waitUntilCurrent(tag)) << "strip " << strip;
                hit(tag);
                host_.step();
                rub(targetCentre(), 50);
                host_.stepUntil([&] { return !scene()->stripPlaced && !scene()->sceneBusy; }, kHandOverLimit);
            }
            return;
        }
        hit(tag);
        if (tag == Scene::kOintmentTag) {
            engine::Sprite* hint = picture("ui_finger.png", 1);
            ASSERT_TRUE(host_.stepUntil([&] { return hint->getOpacity() == 255; }, kHandOverLimit));
            rub(targetCentre(), 1);
        }
    }

    // Uses every unfinished tool before `tag` and waits until `tag` is current; the band-aid is
    // opened by the scene's unlock report when it is in the way.
    void playUpTo(int tag) {
        for (int t = Scene::kBathBrushTag; t < tag; ++t) {
            if (scene()->toolFinished[t - Scene::kBathBrushTag])
                continue;
            if (t == Scene::kBandAidTag)
                scene()->unlockToolSucceeded(nullptr);
            ASSERT_TRUE(waitUntilCurrent(t)) << "tool " << t << " never became current";
            use(t);
            if (testing::Test::HasFatalFailure())
                return;
        }
        if (tag == Scene::kBandAidTag)
            host_.stepUntil(
                [&] {
                    return scene()->toolFinished[Scene::kRazorTag - Scene::kBathBrushTag] &&
                           !scene()->sceneBusy;
                },
                kHandOverLimit);
        else
            ASSERT_TRUE(waitUntilCurrent(tag)) << "tool " << tag << " never became current";
    }

private:
    testsupport::TestHost& host_;
};

// The game launched on a 640 x 960 frame with the treatment entered straight away.
class UnderarmTest : public testing::Test {
protected:
    void SetUp() override {
        beforeLaunch();
        ASSERT_NO_FATAL_FAILURE(salontest::launchOnQuietNetwork(host));
        beforeEntry();
        engine::Scene* treatment = Scene::createScene();
        ASSERT_NE(treatment, nullptr);
        host.director()->replaceScene(treatment);
        host.step();
        entered = host.frame();
        scene = player.scene();
        ASSERT_NE(scene, nullptr);
    }
    virtual void beforeLaunch() {}
    // Runs right before the scene is built (the blink draws its pause there).
    virtual void beforeEntry() {}

    // Steps to `frame` (which must not be past).
    void stepTo(uint64_t frame) {
        ASSERT_GE(frame, host.frame());
        host.step(static_cast<int>(frame - host.frame()));
    }
    // The scene's clock: what init started takes its first step, its time 0, in the frame after
    // the one whose switch point entered the scene.
    uint64_t sceneFrame(double seconds) const { return entered + 1 + framesFor(seconds); }
    void stepToSceneTime(double seconds) { stepTo(sceneFrame(seconds)); }

    KVTouchableSprite* tool(int tag) const { return player.tool(tag); }
    engine::Sprite* icon(int index) const { return player.picture(kIcons[index]); }
    static int indexOf(int tag) { return tag - Scene::kBathBrushTag; }

    SalonApp app;
    testsupport::TestHost host;
    UnderarmPlayer player{host};
    Scene* scene = nullptr;
    uint64_t entered = 0;
};

}  // namespace underarmtest
