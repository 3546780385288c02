/*
 * Draws node subtrees into an image that the node then shows as a texture. begin() picks a
 * renderer and points it at the image, visits draw through it, and end() has the result written
 * back and discards the cached texture, which is rebuilt when next asked for. A non-null drawing
 * renderer is what marks the target as open. Saving is queued for the end of the frame and writes
 * the image as it is then.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NodeDrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The nodes of `node`'s subtree in screen drawing order.
std::vector<Node*> drawingOrder(Node* node) {
    std::vector<Node*> order;
    node->collectVisitOrder(order, false);
    // Stable, so nodes of equal global z keep their visit order: A(0), B(1), C(0) becomes A, C, B.
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    return order;
}

}  // namespace

RenderTexture::RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleasedWith<RenderTexture>(
        [&](RenderTexture& target) { return target.initWithSize(width, height); });
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width < 1 || height < 1) {
        log("engine: refused a render target of %d x %d", width, height);
        return false;
    }
    if (!Node::init())
        return false;
    image_ = Image(width, height);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

RenderTexture::~RenderTexture() {
    // The renderer still refers to image_ here, so the target must be closed before the members
    // are destroyed.
    if (isDrawing())
        end();
    dropTexture();
}

void RenderTexture::begin() {
    if (isDrawing()) {
        log("engine: render target begun twice; the second begin is ignored");
        return;
    }
    drawingRenderer_ = Director::getInstance()->getRenderer();
    if (!drawingRenderer_) {
        // Only its targets are drawn on; its frame stays unused.
        ownRenderer_ = SdlRenderer::createHeadless(Size(1, 1));
        drawingRenderer_ = ownRenderer_.get();
    }
    // If no renderer could be made, the pointer stays null, the target counts as not drawing, and
    // later visits only log.
    if (drawingRenderer_)
        drawingRenderer_->beginTarget(image_);
}

void RenderTexture::visitNode(Node* node) {
    if (!isDrawing()) {
        log("engine: render target visit outside begin and end; nothing drawn");
        return;
    }
    if (!node)
        return;
    // The pass pops its clips when this function returns, so each visit leaves the target's clip
    // stack as it found it.
    NodeDrawPass pass(*drawingRenderer_);
    pass.drawAll(drawingOrder(node));
}

void RenderTexture::end() {
    if (!isDrawing()) {
        log("engine: render target ended without a begin");
        return;
    }
    // endTarget() comes before the reset because the renderer may be the one owned here. The
    // texture goes last, since it shows the picture from before this drawing.
    drawingRenderer_->endTarget();
    drawingRenderer_ = nullptr;
    ownRenderer_.reset();
    dropTexture();
}

void RenderTexture::renderNodes(Array* nodes) {
    begin();
    if (nodes) {
        // An object that is not a Node casts to null, which visitNode() skips.
        for (Ref* object : *nodes)
            visitNode(dynamic_cast<Node*>(object));
    }
    end();
}

void RenderTexture::saveToFile(const std::string& fileName, SaveCompletion completion, SaveFailure failure) {
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    // Balanced by the release in the task, so this object outlives the wait even if its other
    // owners let go.
    retain();
    Director::getInstance()->addEndOfFrameTask(
        [this, fullPath, completion = std::move(completion), failure = std::move(failure)] {
            writeFile(fullPath, completion, failure);
            // Must stay last: it may destroy this object, and the callbacks above still receive
            // it.
            release();
        });
}

void RenderTexture::writeFile(const std::string& fullPath, const SaveCompletion& completion,
                              const SaveFailure& failure) {
    // The image and file utilities log a failure themselves.
    if (image_.saveToPNG(fullPath)) {
        if (completion)
            completion(this, fullPath);
    } else if (failure) {
        failure(this, fullPath);
    }
}

Texture2D* RenderTexture::getTexture() {
    if (!texture_) {
        texture_ = Texture2D::createWithImage(image_, "", 1.0f);
        // This reference keeps the cached texture alive between frames; dropTexture() gives it
        // back.
        texture_->retain();
    }
    return texture_;
}

void RenderTexture::dropTexture() {
    if (texture_)
        texture_->release();
    texture_ = nullptr;
}

void RenderTexture::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!renderer)
        return;
    const Size& size = getContentSize();
    // Uses the displayed colour and opacity, not this node's own settings alone.
    const Color4B tint(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
    renderer->drawTexturedQuad(getTexture(), Rect(Vec2::ZERO, size), size, worldTransform, tint);
}

std::string RenderTexture::getDescription() const {
    return "RenderTexture";
}

}  // namespace engine
