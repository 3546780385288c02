#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "support/JvmHost.h"
#include "support/NodeFinder.h"
#include "support/TestHost.h"

// Helpers of the salon road's tests (title, stage map, stage intro, result scene); header-only,
// so each test program carries its own copy.
namespace roadtest {

// The board picture of both lock tips.
constexpr const char* kLockTipBoard = "unlock/xiaobanzi1.png";

inline engine::Vec2 worldAnchor(const engine::Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

// The window box of the node's content (the axis-aligned box of its corners).
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getStoredContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Rect box = worldBox(node);
    return engine::Vec2(box.getMidX(), box.getMidY());
}

inline std::string textureName(const engine::Node* picture) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(picture);
    return sprite ? sprite->getTextureName() : "";
}

// Pictures that failed to load so far (sounds are not in the asset folder at all).
inline std::vector<std::string> failedPictures() {
    std::vector<std::string> pictures;
    for (const std::string& name : engine::FailedLoads::getInstance().names()) {
        if (engine::FailedLoads::getInstance().contains("picture", name))
            pictures.push_back(name);
    }
    return pictures;
}

// The whole game, launched as the platform does, on a fresh store and writable folder.
class RoadTest : public testing::Test {
protected:
    // Launch at `frame` pixels and step the first frame, at whose switch point the title enters.
    void launch(const engine::Size& frame = engine::Size(640, 960)) {
        host.setFrameSize(frame);
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        enteredAt = host.frame();
    }
    // Replaces the running scene by `scene` and steps the frame in which it enters.
    void show(engine::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        host.director()->replaceScene(scene);
        host.step();
        enteredAt = host.frame();
    }
    // Steps to `frames` frames after the running scene entered (see enteredAt).
    void stepToSceneFrame(uint64_t frames) {
        ASSERT_GE(enteredAt + frames, host.frame());
        host.step(static_cast<int>(enteredAt + frames - host.frame()));
    }
    // A tap delivered in the next frame, which is stepped.
    void tap(const engine::Vec2& point) {
        host.input().tap(point);
        host.step();
    }
    void tap(const engine::Node* node) { tap(worldCentre(node)); }

    // The image button whose normal picture is `picture`; null when there is none.
    engine::MenuItemImage* buttonShowing(const std::string& picture) const {
        for (engine::Sprite* sprite : host.findByPicture(picture)) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent());
            if (item && item->getNormalImage() == sprite)
                return item;
        }
        return nullptr;
    }
    // Taps the button showing `picture` once it is on screen where it stays.
    void tapButton(const std::string& picture) {
        engine::MenuItemImage* button = buttonShowing(picture);
        ASSERT_NE(button, nullptr) << picture;
        tap(button);
    }
    // Whether a lock tip's board has popped up to its full size.
    bool boardAtFullSize() const {
        const std::vector<engine::Sprite*> boards = host.findByPicture(kLockTipBoard);
        return !boards.empty() && boards.front()->getScale() == 1.0f;
    }
    // Taps the button of a lock tip's board showing `picture`, once the board has popped up.
    void tapBoardButton(const char* picture) {
        ASSERT_TRUE(host.stepUntil([&] { return boardAtFullSize(); }, 120));
        for (auto* item : testsupport::NodeFinder::allOfType<engine::MenuItemImage>(
                 host.findByPicture(kLockTipBoard).front())) {
            if (textureName(item->getNormalImage()) == picture) {
                tap(worldCentre(item));
                host.step();
                return;
            }
        }
        ADD_FAILURE() << "no board button " << picture;
    }
    engine::Sprite* spriteShowing(const std::string& picture) const {
        std::vector<engine::Sprite*> found = host.findByPicture(picture);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T* find() const {
        return host.findFirst<T>();
    }

    static engine::RecordingAudioBackend& sounds() { return coretest::sounds(); }
    // The effects played so far, oldest first.
    static std::vector<std::string> effects() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : sounds().callsOf(engine::AudioCallKind::PlayEffect))
            files.push_back(call.file);
        return files;
    }

    SalonApp app;
    testsupport::TestHost host;
    // The frame at whose switch point the running scene entered.
    uint64_t enteredAt = 0;
};

// Starts the Java stand-in before the game exists, as the app's Java side does.
struct WithJavaSide {
    testsupport::JvmHost& jvm = testsupport::JvmHost::start();
};

// The game with the recording Java stand-in behind the bridge.
class RoadJvmTest : protected WithJavaSide, public RoadTest {
protected:
    // Every Java call so far as "name(arguments)": "showAD(false)", "showMCAdStickee(true, 2)".
    std::vector<std::string> javaCalls() const {
        std::vector<std::string> texts;
        for (const testsupport::RecordedJavaCall& call : jvm.recordedCalls())
            texts.push_back(call.name + "(" + call.arguments + ")");
        return texts;
    }
    std::size_t javaCallCount(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& call : javaCalls())
            count += call == text ? 1 : 0;
        return count;
    }
    std::size_t javaMethodCount(const std::string& name) const {
        std::size_t count = 0;
        for (const testsupport::RecordedJavaCall& call : jvm.recordedCalls())
            count += call.name == name ? 1 : 0;
        return count;
    }
};

}  // namespace roadtest
