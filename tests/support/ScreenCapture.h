#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"

namespace testsupport {

// Draws the frames of one test off-screen, through the same software renderer the headless
// runner uses, and reads them back.
//
//   TestHost host;
//   ScreenCapture capture;                    // after the view exists: the host's launch
//   host.step();                              // the frame draws into the capture
//   EXPECT_EQ(capture.pixelAt({320, 480}), Color4B(255, 0, 0, 255));
//   capture.save(host.writablePath() + "shot.png");
//
// It sets its renderer on the director for its lifetime and clears it when destroyed, so it
// must not outlive the test's director use; one capture at a time.
class ScreenCapture {
public:
    // A renderer of the view's frame size (the default frame size before there is a view).
    ScreenCapture();
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // Draws the running scene and the notification node now, as a frame's draw phase does.
    void renderCurrentFrame();
    // The last frame drawn, at the frame size, first row on top.
    engine::Image pixels();
    // The pixel showing a window point (design units, y up) in the last frame drawn.
    engine::Color4B pixelAt(const engine::Vec2& windowPoint);
    // A PNG of the last frame drawn.
    bool save(const std::string& path);

    engine::SdlRenderer& renderer() { return *renderer_; }

private:
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

}  // namespace testsupport
