/*
 * Sets up the engine's singletons for one test and drives them by hand. The constructor picks the
 * folder, points the file paths, wall clock and remote configuration at test values and installs
 * the phase hooks; launch() then gives the director a view and runs the application's launch
 * callback. After that, step() runs the frames, and lifecycle events wait in the director's input
 * queue until a frame takes them. The wall clock is separate from the frames: stepping does not
 * move it.
 */
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Application.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/SceneDump.h"
#include "remoteconfig/RemoteConfigSettings.h"
#include "support/Relauncher.h"
#include "support/SceneLaunchApplication.h"

namespace testsupport {

const engine::Size TestHost::DEFAULT_FRAME_SIZE(720.0f, 1280.0f);

TestHost::TestHost() : folder_(makeFolder()) {
    logs_.clear();
    prepareFiles();
    installWallClock();
    pointRemoteConfigAtLoopback();
    hooks_.install();
}

TestHost::~TestHost() {
    // What the test made and nobody kept dies now, as at the end of a frame, so leak checks see
    // only real leaks.
    engine::AutoreleasePool::instance().drain();
    // The installed source reads wallClock_ through this, so it must be removed before the members
    // are destroyed.
    engine::WallClock::setSourceForTesting(nullptr);
}

// A non-empty shared folder means this process was relaunched; adopting it keeps the folder from
// being removed when this host goes.
TempFolder TestHost::makeFolder() {
    std::string shared = Relauncher::sharedFolder();
    return shared.empty() ? TempFolder::createFresh() : TempFolder::adopt(shared);
}

void TestHost::prepareFiles() {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder_.subfolder("writable"));
    files->setAssetRoot(repositoryAssetRoot());
    // The store settles in the writable folder of its first use: make that this test's.
    engine::UserDefault::getInstance();
}

// No test reaches a real host: until a test names its own server, the configuration documents
// are asked of a loopback port where nothing listens.
void TestHost::pointRemoteConfigAtLoopback() {
    RemoteConfigSettings::setBaseAddresses("http://127.0.0.1:1/morvires/projconfig/test",
                                           "http://127.0.0.1:1/morvires/ccbconfig/configvb");
}

void TestHost::installWallClock() {
    engine::WallClock::setSourceForTesting([this] { return wallClock_.load(); });
}

void TestHost::setFrameSize(const engine::Size& pixels) {
    EXPECT_EQ(app_, nullptr) << "the frame size is set before launch";
    frameSize_ = pixels;
}

bool TestHost::launch(engine::Application& app) {
    EXPECT_EQ(app_, nullptr) << "a host launches once";
    app_ = &app;
    engine::GLView::setDefaultFrameSize(frameSize_);
    // Set before the launch callback runs, so launch code finds a view of the chosen size on the
    // director.
    director()->setGLView(engine::GLView::createWithFrameSize("salon", frameSize_));
    return app.applicationDidFinishLaunching();
}

bool TestHost::launchWithScene(std::function<engine::Scene*()> makeFirstScene) {
    // The host owns this application, which keeps it alive for later lifecycle events.
    sceneApp_ = std::make_unique<SceneLaunchApplication>(std::move(makeFirstScene));
    return launch(*sceneApp_);
}

void TestHost::step() {
    director()->mainLoop(FRAME_TIME);
}

void TestHost::step(int frames) {
    for (int i = 0; i < frames; ++i)
        step();
}

// A limit of 2 gives up to three checks and two frames; a limit of 0 checks once and runs no
// frame.
bool TestHost::stepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

uint64_t TestHost::frame() const {
    return director()->getTotalFrames();
}

void TestHost::atFrame(uint64_t frame, engine::FramePhase phase, std::function<void()> callback) {
    hooks_.at(frame, phase, std::move(callback));
}

void TestHost::enterBackground() {
    queueApplicationEvent(&engine::Application::applicationDidEnterBackground);
}

void TestHost::enterForeground() {
    queueApplicationEvent(&engine::Application::applicationWillEnterForeground);
}

// Queues the callback instead of calling it, which is what makes it arrive in the input phase.
// Without a launched application the test is marked failed and nothing is queued, but the test
// goes on.
void TestHost::queueApplicationEvent(void (engine::Application::*callback)()) {
    engine::Application* app = app_;
    if (!app) {
        ADD_FAILURE() << "lifecycle events need a launched application";
        return;
    }
    director()->queueInputEvent([app, callback] { (app->*callback)(); });
}

void TestHost::setWallClock(int64_t seconds) {
    wallClock_ = seconds;
}

void TestHost::advanceWallClock(int64_t seconds) {
    // An atomic add, so a concurrent reader sees either the old or the new time; a negative amount
    // moves the clock back.
    wallClock_ += seconds;
}

std::string TestHost::writablePath() const {
    return engine::FileUtils::getInstance()->getWritablePath();
}

std::string TestHost::useTemporaryAssetRoot() {
    std::string root = folder_.subfolder("assets");
    engine::FileUtils::getInstance()->setAssetRoot(root);
    return root;
}

std::string TestHost::repositoryAssetRoot() {
    return std::string(SALON_SOURCE_DIR) + "/assets/";
}

int TestHost::relaunch(const std::string& step) {
    // The child adopts this folder in its own makeFolder() and so finds the files this process
    // left there.
    return Relauncher::run(step, folder());
}

std::string TestHost::relaunchStep() {
    return Relauncher::step();
}

engine::Scene* TestHost::runningScene() const {
    return director()->getRunningScene();
}

const std::vector<engine::Scene*>& TestHost::sceneStack() const {
    return director()->getSceneStack();
}

engine::Node* TestHost::notificationNode() const {
    return director()->getNotificationNode();
}

std::vector<engine::Sprite*> TestHost::findByPicture(const std::string& name) const {
    // Scene sprites come first, so the front entry is one of them whenever the scene has a match.
    std::vector<engine::Sprite*> found = NodeFinder::byPicture(runningScene(), name);
    for (engine::Sprite* sprite : NodeFinder::byPicture(notificationNode(), name))
        found.push_back(sprite);
    return found;
}

engine::Node* TestHost::findByTagPath(const std::vector<int>& tags) const {
    // Unlike the picture search, this looks in the running scene only, not below the notification
    // node.
    return NodeFinder::byTagPath(runningScene(), tags);
}

std::string TestHost::dumpTree() const {
    return engine::SceneDump::ofDirector();
}

}  // namespace testsupport
