#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/JvmHost.h"
#include "support/TestHost.h"

// Helpers of the promotion tests; header-only, so each test program carries its own.
namespace promotiontest {

constexpr float kDesignWidth = 640.0f;

// Starts a bare scene the way the game starts: the design size takes the frame's aspect ratio
// at 640 points wide, and the notification root node is handed to the shared state. Steps the
// frame in which the scene enters; returns the scene.
inline engine::Scene* launchBareScene(testsupport::TestHost& host) {
    engine::Scene* bare = nullptr;
    EXPECT_TRUE(host.launchWithScene([&bare] {
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = director->getGLView();
        const engine::Size frame = view->getFrameSize();
        view->setDesignResolutionSize(kDesignWidth, kDesignWidth * frame.height / frame.width,
                                      engine::ResolutionPolicy::ShowAll);
        kSizeDevice = director->getWinSize();
        engine::Node* root = engine::Node::create();
        director->setNotificationNode(root);
        GameSharedService::getGameInstance()->setNotificationRootNode(root);
        bare = engine::Scene::create();
        return bare;
    }));
    host.step();
    return bare;
}

inline engine::RecordingAudioBackend& sounds() {
    return dynamic_cast<engine::RecordingAudioBackend&>(*engine::AudioEngine::getInstance()->getBackend());
}

inline std::vector<std::string> effectsPlayed() {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : sounds().callsOf(engine::AudioCallKind::PlayEffect))
        files.push_back(call.file);
    return files;
}

// A button of the scene under the overlays, counting its activations.
class SceneButton {
public:
    SceneButton(engine::Node* parent, const engine::Vec2& centre) {
        item = engine::MenuItemImage::create("awv/f1.png", "awv/f2.png",
                                             [this](engine::Ref*) { ++activations; });
        engine::Menu* menu = engine::Menu::createWithItem(item);
        menu->setPosition(centre);
        parent->addChild(menu);
    }
    SceneButton(const SceneButton&) = delete;
    SceneButton& operator=(const SceneButton&) = delete;
    engine::MenuItemImage* item = nullptr;
    int activations = 0;
};

// The centre of a node's content in window space.
inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getStoredContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Whether `node` is `root` or lies under it.
inline bool isInSubtreeOf(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->getParent()) {
        if (node == root)
            return true;
    }
    return false;
}

// Whether the last node drawn belongs to `overlay`.
inline bool isDrawnLast(const engine::Node* overlay) {
    std::vector<engine::Node*> order = engine::Director::getInstance()->sceneGraphOrder(false);
    return !order.empty() && isInSubtreeOf(order.back(), overlay);
}

// One argument of a Java call: an int, a boolean, or a string (null allowed).
struct JavaArgument {
    enum class Kind { Int, Boolean, String };
    JavaArgument(int value) : kind(Kind::Int), number(value) {}
    JavaArgument(bool value) : kind(Kind::Boolean), flag(value) {}
    JavaArgument(const char* value) : kind(Kind::String), text(value) {}
    Kind kind;
    int number = 0;
    bool flag = false;
    const char* text = nullptr;
};

// Calls the static method of the Java class PubShareService on the calling Java thread, as the
// app's Java side does; a Java exception fails the test.
inline void callPubShareService(JNIEnv* env, const char* method, const char* descriptor,
                                const std::vector<JavaArgument>& arguments = {}) {
    jclass service = env->FindClass("com/stage2d/kelvo/template/PubShareService");
    ASSERT_NE(service, nullptr);
    jmethodID id = env->GetStaticMethodID(service, method, descriptor);
    ASSERT_NE(id, nullptr) << method;
    std::vector<jvalue> values(arguments.size());
    std::vector<jobject> strings;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const JavaArgument& argument = arguments[i];
        if (argument.kind == JavaArgument::Kind::Int) {
            values[i].i = argument.number;
        } else if (argument.kind == JavaArgument::Kind::Boolean) {
            values[i].z = argument.flag ? JNI_TRUE : JNI_FALSE;
        } else {
            values[i].l = argument.text ? env->NewStringUTF(argument.text) : nullptr;
            strings.push_back(values[i].l);
        }
    }
    env->CallStaticVoidMethodA(service, id, values.data());
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "PubShareService." << method << " threw";
    }
    for (jobject text : strings) {
        if (text)
            env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(service);
}

// The same on a new Java thread; returns when the thread ended.
inline void callFromJavaThread(const testsupport::JvmHost& jvm, const char* method, const char* descriptor,
                               const std::vector<JavaArgument>& arguments = {}) {
    jvm.runOnJavaThread([&](JNIEnv* env) { callPubShareService(env, method, descriptor, arguments); });
}

// Names of the statistics events the Java side received, in order.
inline std::vector<std::string> flurryEvents(const testsupport::JvmHost& jvm) {
    std::vector<std::string> events;
    for (const testsupport::RecordedJavaCall& call : jvm.recordedCalls()) {
        if (call.name == "logFlurryEvent")
            events.push_back(call.arguments.substr(1, call.arguments.size() - 2));
    }
    return events;
}

inline std::vector<std::string> javaMethods(const testsupport::JvmHost& jvm) {
    std::vector<std::string> names;
    for (const testsupport::RecordedJavaCall& call : jvm.recordedCalls())
        names.push_back(call.name == "logFlurryEvent" ? call.name + " " + call.arguments : call.name);
    return names;
}

}  // namespace promotiontest
