/*
 * Runs the game frame by frame and owns the scene stack. Scene calls change the stack at once but
 * only mark a switch as pending; mainLoop carries it out after the hand-offs and before drawing,
 * so game code does not lose its scene halfway through a pass. Scenes taken off the stack wait in
 * a dropped list with their reference until then. Input events and end-of-frame tasks are queued
 * and swapped out before they run, so work they add waits for the next frame. Ending is likewise a
 * request, met near the end of mainLoop.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/NodeDrawPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()) {}

Director::~Director() = default;

TextureCache* Director::getTextureCache() const {
    // Created on first use, which is why the member is mutable in this const getter.
    if (!textureCache_)
        textureCache_ = new TextureCache();
    return textureCache_;
}

void Director::setGLView(GLView* view) {
    if (view == view_)
        return;
    // Retain comes before release in case the old view holds the last reference to the new one.
    if (view)
        view->retain();
    if (view_)
        view_->release();
    view_ = view;
}

void Director::setAnimationInterval(double interval) {
    if (interval > 0)
        animationInterval_ = interval;
}

Size Director::getWinSize() const {
    // Without a view the size is zero, so the y conversions below merely negate y.
    return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0)
        contentScaleFactor_ = factor;
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    // Mirrors y within the design height: at height 640, y 100 becomes 540, and convertToUI turns
    // 540 back into 100.
    return Vec2(viewPoint.x, getWinSize().height - viewPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    return Vec2(glPoint.x, getWinSize().height - glPoint.y);
}

// Scene stack ------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!sceneStack_.empty()) {
        log("engine: runWithScene while a scene runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("engine: pushScene refused a null scene");
        return;
    }
    if (scene->getParent()) {
        log("engine: pushScene refused a scene that is a child of another node");
        return;
    }
    // This reference belongs to the stack; the running scene gets a second one in switchScenes().
    scene->retain();
    sceneStack_.push_back(scene);
    requestSwitch();
}

void Director::popScene() {
    // One scene must stay, because switchScenes() reads the back of the stack unchecked.
    if (sceneStack_.size() <= 1) {
        log("engine: popScene refused: it would leave no scene");
        return;
    }
    // The stack's reference moves to the dropped list, so the scene stays alive until the switch
    // point.
    droppedScenes_.push_back(sceneStack_.back());
    sceneStack_.pop_back();
    requestSwitch();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("engine: replaceScene refused a null scene");
        return;
    }
    if (scene->getParent()) {
        log("engine: replaceScene refused a scene that is a child of another node");
        return;
    }
    if (sceneStack_.empty()) {
        pushScene(scene);
        return;
    }
    scene->retain();
    droppedScenes_.push_back(sceneStack_.back());
    sceneStack_.back() = scene;
    requestSwitch();
}

void Director::requestSwitch() {
    switchPending_ = true;
    // Null before the first scene has entered, in which case nothing is frozen.
    if (!frozenScene_)
        frozenScene_ = runningScene_;
}

bool Director::isFrozen(const Node* node) const {
    if (!frozenScene_ || !node)
        return false;
    const Node* root = node;
    // Climbs to the topmost ancestor, so a node detached from the frozen scene no longer counts as
    // frozen.
    while (root->getParent())
        root = root->getParent();
    return root == frozenScene_;
}

bool Director::isOnStack(const Scene* scene) const {
    return std::find(sceneStack_.begin(), sceneStack_.end(), scene) != sceneStack_.end();
}

void Director::switchScenes() {
    // Cleared before any scene callback, so a change requested from onEnter() is kept for the next
    // frame's switch.
    switchPending_ = false;
    frozenScene_ = nullptr;
    Scene* incoming = sceneStack_.back();
    Scene* outgoing = runningScene_;
    std::vector<Scene*> dropped;
    // Taken into a local list, so scenes dropped by the callbacks below wait for the next switch.
    dropped.swap(droppedScenes_);

    // Equal when a push and a pop cancel out within one frame: the running scene is neither exited
    // nor entered again.
    if (outgoing != incoming) {
        if (outgoing) {
            outgoing->onExit();
            // A scene covered by a push is still on the stack and only exits, keeping its state
            // for its return.
            if (!isOnStack(outgoing))
                outgoing->cleanup();
        }
        // The running reference is separate from the stack's, so a popped scene survives until it
        // has exited.
        incoming->retain();
        runningScene_ = incoming;
    }
    for (Scene* scene : dropped) {
        // Cleans up scenes that never got to run, such as one pushed and popped in the same frame;
        // the outgoing scene was handled above.
        if (scene != outgoing && scene != incoming && !isOnStack(scene))
            scene->cleanup();
        scene->release();
    }
    if (outgoing != incoming) {
        if (outgoing)
            outgoing->release();
        // Entering comes last, after the references to the old scenes have been let go.
        incoming->onEnter();
    }
}

void Director::setNotificationNode(Node* node) {
    if (node == notificationNode_)
        return;
    // Retained first, since the new node may be a child that only the old one keeps alive.
    if (node)
        node->retain();
    if (notificationNode_)
        notificationNode_->release();
    notificationNode_ = node;
}

// Animation and end --------------------------------------------------------------------------

void Director::stopAnimation() {
    animationStopped_ = true;
}

void Director::startAnimation() {
    // Starting an animation that is already running must not trigger the dt replacement in
    // mainLoop().
    if (!animationStopped_)
        return;
    animationStopped_ = false;
    restartedSinceLastFrame_ = true;
}

void Director::end() {
    endRequested_ = true;
}

void Director::finishEnd() {
    endRequested_ = false;
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    std::vector<Scene*> scenes;
    scenes.swap(sceneStack_);
    // Dropped scenes still carry a reference, so they join the list to be cleaned up and released
    // too.
    for (Scene* scene : droppedScenes_)
        scenes.push_back(scene);
    droppedScenes_.clear();
    // All cleanups run before the first release, so a cleanup can still reach the other scenes in
    // the list.
    for (Scene* scene : scenes)
        scene->cleanup();
    for (Scene* scene : scenes)
        scene->release();
    frozenScene_ = nullptr;
    switchPending_ = false;
    UserDefault::getInstance()->flush();
    ended_ = true;
}

// The frame ------------------------------------------------------------------------------------

void Director::queueInputEvent(std::function<void()> event) {
    std::lock_guard<std::mutex> lock(inputMutex_);
    inputEvents_.push_back(std::move(event));
}

void Director::setPhaseObserver(std::function<void(uint64_t, FramePhase)> observer) {
    phaseObserver_ = std::move(observer);
}

void Director::addEndOfFrameTask(std::function<void()> task) {
    endOfFrameTasks_.push_back(std::move(task));
}

void Director::enterPhase(FramePhase phase) {
    phase_ = phase;
    if (phaseObserver_)
        phaseObserver_(frame_, phase);
}

void Director::mainLoop(double dt) {
    if (ended_)
        return;
    ++frame_;
    scheduler_->beginFrame(frame_);
    enterPhase(FramePhase::Input);
    // Input runs even while stopped, so an event can call startAnimation() and this same frame
    // runs in full.
    runInputPhase();
    if (!animationStopped_) {
        // Keeps the pause out of game time: a dt of 30 s after a restart counts as one interval,
        // 1/60 s by default.
        if (restartedSinceLastFrame_)
            dt = animationInterval_;
        restartedSinceLastFrame_ = false;
        gameTime_ += dt;
        float step = static_cast<float>(dt);
        enterPhase(FramePhase::Actions);
        actionManager_->update(step);
        enterPhase(FramePhase::Updates);
        scheduler_->runUpdates(step);
        enterPhase(FramePhase::Timers);
        scheduler_->runTimers(step);
        enterPhase(FramePhase::HandOff);
        scheduler_->runHandOffs();
        enterPhase(FramePhase::SceneSwitch);
        if (switchPending_)
            switchScenes();
        enterPhase(FramePhase::Draw);
        drawFrame();
        enterPhase(FramePhase::EndOfFrame);
        runEndOfFrame();
    } else if (drawsOnRequestOnly_ && isDrawWanted()) {
        // No Draw phase is announced on this path; the current phase is still Input.
        drawScene();
    }
    // Comes after drawing, so the last frame can be shown, and before the drain, so objects
    // autoreleased during cleanup go in this frame.
    if (endRequested_)
        finishEnd();
    enterPhase(FramePhase::Drain);
    AutoreleasePool::instance().drain();
}

void Director::runInputPhase() {
    std::vector<std::function<void()>> events;
    {
        // Locked only for the swap: an event that queues another would otherwise deadlock on the
        // mutex.
        std::lock_guard<std::mutex> lock(inputMutex_);
        events.swap(inputEvents_);
    }
    for (auto& event : events)
        event();
}

std::vector<Node*> Director::sceneGraphOrder(bool includeHidden) const {
    std::vector<Node*> order;
    if (runningScene_)
        runningScene_->collectVisitOrder(order, includeHidden);
    if (notificationNode_)
        notificationNode_->collectVisitOrder(order, includeHidden);
    // Stability keeps visit order among equal z: nodes with z 0, 1, 0 come out as first, third,
    // second.
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    return order;
}

void Director::drawFrame() {
    if (!drawsOnRequestOnly_ || isDrawWanted())
        drawScene();
    else if (renderer_)
        renderer_->skipFrame();
}

bool Director::isDrawWanted() const {
    // The final-frame case needs end() to have been called before this check.
    return drawRequested_ || (drawsFinalFrame_ && endRequested_);
}

void Director::drawScene() {
    // Cleared before drawing, so a request made while drawing counts for the next draw point.
    drawRequested_ = false;
    if (renderer_)
        NodeDrawPass::drawFrame(*renderer_, sceneGraphOrder(false));
}

void Director::runEndOfFrame() {
    std::vector<std::function<void()>> tasks;
    // Swapped out first, because a task that adds another would otherwise change the vector during
    // the loop.
    tasks.swap(endOfFrameTasks_);
    for (auto& task : tasks)
        task();
}

}  // namespace engine
