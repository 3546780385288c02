/*
 * Maps between a frame measured in pixels and a design area that is scaled uniformly to fit inside
 * it and centred. Both sizes are plain state, and scale and offset are recomputed from them on
 * each call, so a new frame or design size takes effect at once.
 */
#include "engine/core/GLView.h"

#include <algorithm>

namespace engine {

namespace {
Size gDefaultFrameSize(640.0f, 960.0f);
}

GLView* GLView::create(const std::string& title) {
    return createWithFrameSize(title, gDefaultFrameSize);
}

GLView* GLView::createWithFrameSize(const std::string& title, const Size& frameSize) {
    auto* view = new GLView();
    view->title_ = title;
    view->frameSize_ = frameSize;
    view->designSize_ = frameSize;
    view->autorelease();
    return view;
}

void GLView::setDefaultFrameSize(const Size& frameSize) {
    gDefaultFrameSize = frameSize;
}

Size GLView::getDefaultFrameSize() {
    return gDefaultFrameSize;
}

void GLView::setFrameSize(const Size& frameSize) {
    frameSize_ = frameSize;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = Size(width, height);
}

float GLView::getScale() const {
    if (designSize_.width <= 0 || designSize_.height <= 0)
        return 1.0f;
    return std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

// The space left over is halved to centre the design area. With an 800x960 frame and a 320x480
// design, the scale is min(2.5, 2) = 2 and the offset is ((800 - 640) / 2, 0) = (80, 0).
Vec2 GLView::getViewportOffset() const {
    float s = getScale();
    return Vec2((frameSize_.width - designSize_.width * s) / 2,
                (frameSize_.height - designSize_.height * s) / 2);
}

Vec2 GLView::frameToView(const Vec2& framePixel) const {
    float s = getScale();
    Vec2 offset = getViewportOffset();
    return Vec2((framePixel.x - offset.x) / s, (framePixel.y - offset.y) / s);
}

Vec2 GLView::viewToFrame(const Vec2& viewPoint) const {
    float s = getScale();
    Vec2 offset = getViewportOffset();
    return Vec2(viewPoint.x * s + offset.x, viewPoint.y * s + offset.y);
}

}  // namespace engine
