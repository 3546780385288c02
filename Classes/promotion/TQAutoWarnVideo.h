#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The rewarded-video offer bar: it slides in at the right edge, above every scene, when the
// Java side offers a video, and its play button starts the video. It stays until the Java side
// withdraws the offer; then it slides out and is taken down.
//
//   TQAutoWarnVideo::getInstance()->showWarnVideo();   // built at the next frame
//   TQAutoWarnVideo::getInstance()->removeWarn();      // slides out from the next frame
//
// The bar hangs in a holder on the notification root node, so it survives scene changes; the
// root never runs, so the holder is entered and exited by hand. A remove that arrives while the
// build is pending is carried out right after the build; a later show cancels it. Requests
// made while the bar slides out are ignored.
// A singleton, created on first use and never destroyed; it is its own scheduler target.
// Game-loop thread only (the Java side's requests are handed over first).
class TQAutoWarnVideo : private engine::Ref {
public:
    static TQAutoWarnVideo* getInstance();

    virtual bool getManuallyCloseWarn() const { return manuallyCloseWarn; }
    // True keeps every later build from showing the bar.
    virtual void setManuallyCloseWarn(bool manuallyClose) { manuallyCloseWarn = manuallyClose; }

    void showWarnVideo();
    void removeWarn();

    // The scheduler's one-shot steps; the elapsed time is not used.
    void _showWarnVideo(float);
    void _removeWarnSchedule(float);
    void _removeWarn();

    void menuPlayVideoCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

    // The node and all its descendants get the highest global z order.
    void visitNode(engine::Node* node);

private:
    TQAutoWarnVideo() = default;
    bool isBuildPending() const;
    void scheduleForNextFrame(void (TQAutoWarnVideo::*step)(float));
    void slideBarIn();
    void addPlayMenu();
    void addBlinkingOverlay();
    void addCloseMenu();

    engine::Node* warnHolder = nullptr;
    engine::Sprite* warnBar = nullptr;
    bool manuallyCloseWarn = false;
    bool removeAfterBuild = false;
    bool slidingOut = false;
};
