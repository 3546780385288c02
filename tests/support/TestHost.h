#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "support/InputInjector.h"
#include "support/LogCapture.h"
#include "support/NodeFinder.h"
#include "support/PhaseHooks.h"
#include "support/TempFolder.h"

namespace testsupport {

class SceneLaunchApplication;

// Runs the game (or one scene) headless for one test, in exact 1/60 s frames with no renderer.
//
//   TestHost host;                          // fresh folder, asset root, clock; nothing launched yet
//   host.setFrameSize({1080, 2160});        // before launch
//   SalonApplication app;
//   ASSERT_TRUE(host.launch(app));          // frame 0
//   host.step(60);                          // frames 1..60
//   EXPECT_TRUE(host.stepUntil([&] { return host.findFirst<ResultScene>(); }, 600));
//
// Each test runs in its own process, so the engine's singletons start fresh; one host per
// test. A relaunched process (see relaunch()) gets a host on the first process's folder.
class TestHost {
public:
    static constexpr double FRAME_TIME = 1.0 / 60.0;
    static constexpr int64_t DEFAULT_WALL_CLOCK = 1700000000;
    static const engine::Size DEFAULT_FRAME_SIZE;

    TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost();

    // Launch. The frame size (pixels) must be set before; the director gets a view of that
    // size, as the platform would give it, and the same size becomes the default.
    void setFrameSize(const engine::Size& pixels);
    // Calls the application's launch callback (frame 0) and returns what it returned. The
    // application must outlive the host.
    bool launch(engine::Application& app);
    // For engine-level tests: launches an application whose launch runs this first scene.
    bool launchWithScene(std::function<engine::Scene*()> makeFirstScene);

    // Frames, each exactly FRAME_TIME long.
    void step();
    void step(int frames);
    // Steps until `condition` holds, at most `frameLimit` frames; checked before each frame
    // and after the last. Returns whether it held.
    bool stepUntil(const std::function<bool()>& condition, int frameLimit);
    // Frames run since launch; launch is frame 0.
    uint64_t frame() const;
    // Runs `callback` once, just before `phase` of `frame`.
    void atFrame(uint64_t frame, engine::FramePhase phase, std::function<void()> callback);

    // Platform events, delivered in the next frame's input phase in the order given.
    void enterBackground();
    void enterForeground();

    // The wall clock, in whole seconds; starts at DEFAULT_WALL_CLOCK and moves only when told.
    void setWallClock(int64_t seconds);
    void advanceWallClock(int64_t seconds);
    int64_t wallClock() const { return wallClock_.load(); }
    // The game's random source (seed, scripted values, draw log) and the engine's own.
    engine::RandomSource& random() const { return engine::RandomSource::getInstance(); }
    engine::RandomSource& internalRandom() const { return engine::RandomSource::internal(); }

    LogCapture& logs() { return logs_; }
    // Touches, keys and accelerometer samples for the next frames.
    InputInjector& input() { return input_; }

    // Files. The test's folder holds the writable folder and, when asked, an asset folder.
    const std::string& folder() const { return folder_.path(); }
    std::string writablePath() const;
    // The asset root is the repository's assets/ folder unless a test swaps in an empty
    // temporary one, whose path (ending with "/") this returns.
    std::string useTemporaryAssetRoot();
    static std::string repositoryAssetRoot();
    // The key-value store, bound to this test's writable folder before anything else uses it.
    // store()->reloadFromDisk() reopens it as a relaunch would, within this process.
    engine::UserDefault* store() const { return engine::UserDefault::getInstance(); }

    // Relaunch: runs this test again in a new process on this host's folder, telling it `step`;
    // returns the child's exit status (0 when its part of the test passed).
    int relaunch(const std::string& step);
    // The step this process was relaunched for; "" in the first process.
    static std::string relaunchStep();

    // Scene graph.
    engine::Director* director() const { return engine::Director::getInstance(); }
    engine::Scene* runningScene() const;
    const std::vector<engine::Scene*>& sceneStack() const;
    engine::Node* notificationNode() const;
    // Tag path from the running scene.
    engine::Node* findByTagPath(const std::vector<int>& tags) const;
    // Class lookups walk the running scene, then the notification node.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found = NodeFinder::allOfType<T>(runningScene());
        for (T* node : NodeFinder::allOfType<T>(notificationNode()))
            found.push_back(node);
        return found;
    }
    template <class T>
    T* findFirst() const {
        std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Sprites showing the picture loaded under `name`, in the same order.
    std::vector<engine::Sprite*> findByPicture(const std::string& name) const;
    // The running scene's tree, then the notification node's.
    std::string dumpTree() const;

private:
    static TempFolder makeFolder();
    void prepareFiles();
    void installWallClock();
    static void pointRemoteConfigAtLoopback();
    void queueApplicationEvent(void (engine::Application::*callback)());

    TempFolder folder_;
    LogCapture logs_;
    PhaseHooks hooks_;
    InputInjector input_{*this};
    engine::Size frameSize_ = DEFAULT_FRAME_SIZE;
    // Set on the game loop, read through the engine's clock by Java threads too.
    std::atomic<int64_t> wallClock_{DEFAULT_WALL_CLOCK};
    engine::Application* app_ = nullptr;
    std::unique_ptr<SceneLaunchApplication> sceneApp_;
};

}  // namespace testsupport
