#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// The phases of one frame, in order.
enum class FramePhase { Input, Actions, Updates, Timers, HandOff, SceneSwitch, Draw, EndOfFrame, Drain };

// The director: scene stack, frame loop and the shared engine services.
//
//   auto* director = Director::getInstance();
//   director->setGLView(GLView::create("salon"));
//   director->runWithScene(TitleScene::create());   // enters at frame 1's switch point
//   while (!director->hasEnded()) director->mainLoop(1.0 / 60);
//
// Scene changes take effect on the stack at once and on screen at the same frame's switch
// point; the outgoing scene is frozen from the request. The director retains every scene on
// its stack, the view and the notification node; the renderer is the host's.
class Director : public Ref {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    TextureCache* getTextureCache() const;

    GLView* getGLView() const { return view_; }
    void setGLView(GLView* view);
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return animationInterval_; }

    // The design size, in points.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScaleFactor_; }

    // View (y down) ↔ GL (y up), in design units.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // Scene stack. Null scenes, scenes that are some node's child and a pop of the last scene
    // are refused with a log line.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void replaceScene(Scene* scene);
    // The scene on screen; the old one until the switch point.
    Scene* getRunningScene() const { return runningScene_; }
    const std::vector<Scene*>& getSceneStack() const { return sceneStack_; }
    // True for a node in the scene frozen by a pending switch.
    bool isFrozen(const Node* node) const;

    // Drawn after the running scene; never entered or exited by the director.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notificationNode_; }

    // Stopped: no action, update, timer or hand-off passes and no drawing (but see requestDraw()).
    void stopAnimation();
    void startAnimation();
    bool isAnimationStopped() const { return animationStopped_; }

    // Ends at the end of the current frame: scenes exit and clean up, the store is flushed.
    void end();
    bool hasEnded() const { return ended_; }

    // Runs one frame of `dt` seconds (the first one after a restart uses the interval).
    void mainLoop(double dt);
    // Frames run since launch; launch is frame 0.
    uint64_t getTotalFrames() const { return frame_; }
    FramePhase getCurrentPhase() const { return phase_; }
    // Game time in seconds, the sum of the frames' dt.
    double getGameTime() const { return gameTime_; }

    // Platform events queued for the next input phase, in arrival order. Any thread.
    void queueInputEvent(std::function<void()> event);
    // Called before each phase of each frame (the test host's hook).
    void setPhaseObserver(std::function<void(uint64_t frame, FramePhase phase)> observer);

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Drawing on request, for hosts that show only some frames (a headless run's screenshots):
    // a frame's draw phase then draws only after requestDraw(); every other phase runs as
    // usual and the renderer is told of the skipped draw. Off by default: every frame draws.
    void setDrawsOnRequestOnly(bool onRequestOnly) { drawsOnRequestOnly_ = onRequestOnly; }
    bool drawsOnRequestOnly() const { return drawsOnRequestOnly_; }
    // The next draw point draws: this frame's draw phase when it is still to come, else the next
    // frame's. A requested frame is shown, so while the animation is stopped it draws the frozen
    // scene right after its input phase.
    void requestDraw() { drawRequested_ = true; }
    // Drawing on request, the frame the director ends with (end() called before its draw point)
    // counts as requested, for hosts that save the last frame whoever ends the run.
    void setDrawsFinalFrame(bool draws) { drawsFinalFrame_ = draws; }
    // Runs after each frame's draw with the renderer (screenshots and deferred saves).
    void addEndOfFrameTask(std::function<void()> task);

    // Visit order of the running scene then the notification node, stable-sorted by global z;
    // hidden subtrees are included only when `includeHidden` is true.
    std::vector<Node*> sceneGraphOrder(bool includeHidden) const;

private:
    Director();
    ~Director() override;
    void enterPhase(FramePhase phase);
    void runInputPhase();
    void switchScenes();
    void drawFrame();
    bool isDrawWanted() const;
    void drawScene();
    void runEndOfFrame();
    void requestSwitch();
    bool isOnStack(const Scene* scene) const;
    void finishEnd();

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;
    GLView* view_ = nullptr;
    Node* notificationNode_ = nullptr;
    Renderer* renderer_ = nullptr;
    mutable TextureCache* textureCache_ = nullptr;
    std::vector<Scene*> sceneStack_;
    std::vector<Scene*> droppedScenes_;
    Scene* runningScene_ = nullptr;
    Scene* frozenScene_ = nullptr;
    bool switchPending_ = false;
    double animationInterval_ = 1.0 / 60.0;
    float contentScaleFactor_ = 1.0f;
    bool displayStats_ = false;
    bool drawsOnRequestOnly_ = false;
    bool drawRequested_ = false;
    bool drawsFinalFrame_ = false;
    bool animationStopped_ = false;
    bool restartedSinceLastFrame_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    uint64_t frame_ = 0;
    double gameTime_ = 0.0;
    FramePhase phase_ = FramePhase::Drain;
    std::function<void(uint64_t, FramePhase)> phaseObserver_;
    std::vector<std::function<void()>> endOfFrameTasks_;
    std::vector<std::function<void()>> inputEvents_;
    mutable std::mutex inputMutex_;
};

}  // namespace engine
