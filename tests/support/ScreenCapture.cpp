/*
 * Renders the director's frames into an off-screen renderer and reads pixels back. The object owns
 * the renderer, while the director holds only a raw pointer to it from construction to
 * destruction.
 */
#include "support/ScreenCapture.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/NodeDrawPass.h"

namespace testsupport {

namespace {

engine::Director* director() {
    return engine::Director::getInstance();
}

engine::Size frameSize() {
    const engine::GLView* view = director()->getGLView();
    return view ? view->getFrameSize() : engine::GLView::getDefaultFrameSize();
}

}  // namespace

ScreenCapture::ScreenCapture() : renderer_(engine::SdlRenderer::createHeadless(frameSize())) {
    director()->setRenderer(renderer_.get());
}

ScreenCapture::~ScreenCapture() {
    // A renderer set by someone else in the meantime stays in place.
    if (director()->getRenderer() == renderer_.get())
        director()->setRenderer(nullptr);
}

void ScreenCapture::renderCurrentFrame() {
    engine::NodeDrawPass::drawFrame(*renderer_, director()->sceneGraphOrder(false));
}

engine::Image ScreenCapture::pixels() {
    return renderer_->readPixels();
}

engine::Color4B ScreenCapture::pixelAt(const engine::Vec2& windowPoint) {
    engine::Vec2 framePixel = windowPoint;
    if (const engine::GLView* view = director()->getGLView())
        framePixel = view->viewToFrame(director()->convertToUI(windowPoint));
    else
        framePixel.y = renderer_->getFrameHeight() - windowPoint.y;
    // A bare cast would round -0.5 to pixel 0; floor keeps it outside, at -1.
    return pixels().getPixel(static_cast<int>(std::floor(framePixel.x)),
                             static_cast<int>(std::floor(framePixel.y)));
}

bool ScreenCapture::save(const std::string& path) {
    return renderer_->saveScreenshot(path);
}

}  // namespace testsupport
