/*
 * Turns the engine's draw calls into batches of SDL geometry, and shows the result or reads it
 * back. A frame starts with beginFrame(), which reads the view's mapping, goes on with draw calls
 * that append vertices already in target pixels, and ends with endFrame(), which flushes. A
 * waiting batch relies on the current texture, blend mode, clip and target, so the calls that
 * switch these during a frame flush first. Render targets nest, and each level stores the mapping,
 * clips and SDL target to return to.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// One byte each for red, green, blue and alpha, without row padding, so a row's pitch is the width
// times this.
constexpr int kBytesPerPixel = 4;
// Leaves room for the desktop's panels and the window's frame.
constexpr float kScreenShare = 0.9f;

// SDL's software renderer copies a quad that is an upright rectangle on screen as a rectangle,
// which loses a quarter turn of its picture. A tilt no pixel shows keeps it on the triangle path.
constexpr float kUnseenTilt = 0.01f;
// The cosine of a quarter turn is not exactly 0 in floats, about 4e-8 in size, so a comparison
// with 0 would miss it.
constexpr float kAxisSlack = 1e-6f;

// With no x-to-x and no y-to-y term the axes trade places, which holds for a turn of 90 degrees
// either way, mirrored or not.
bool isQuarterTurn(const AffineTransform& transform) {
    return std::fabs(transform.a) < kAxisSlack && std::fabs(transform.d) < kAxisSlack;
}

// At least 1, since SDL refuses textures without width or height: 0.4 rounds to 0 and becomes 1,
// while 2.5 rounds to 3.
int toPixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

// y up (origin at the bottom) to y down (origin at the top) over `height` pixels, one per point.
AffineTransform flippedOnePixelPerPoint(float height) {
    // For a height of 100, y = 0 lands on 100 and y = 100 on 0.
    AffineTransform mapping;
    mapping.d = -1.0f;
    mapping.ty = height;
    return mapping;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    return Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
}

// Adding half the denominator rounds to nearest: 3 at 128 of 255 is 511 / 255 = 2, where plain
// division gives 1. The products are ints, so 255 * 255 fits. The cap matters when a colour
// exceeds its alpha, as 200 * 255 / 100 would be 510. The denominator must not be 0.
uint8_t scaled(uint8_t value, uint8_t numerator, uint8_t denominator) {
    return static_cast<uint8_t>(std::min(255, (value * numerator + denominator / 2) / denominator));
}

// Drawing into a target blends in premultiplied form: SDL's blend equation on premultiplied
// colour is the exact "over" of straight-alpha pictures, which it is not on straight colour.
std::vector<uint8_t> premultiplied(const std::vector<uint8_t>& rgba) {
    // Works on a copy: the target's Image keeps its straight-alpha pixels until endTarget()
    // replaces them.
    std::vector<uint8_t> out(rgba);
    for (std::size_t i = 0; i < out.size(); i += kBytesPerPixel) {
        // Only the three colour channels change; alpha is the factor and has to stay intact for
        // all of them.
        for (std::size_t c = 0; c < 3; ++c)
            out[i + c] = scaled(out[i + c], out[i + 3], 255);
    }
    return out;
}

// The way back is not exact at low alpha: colour 100 at alpha 2 is stored as 1 and returns as 128.
// A fully transparent pixel has no colour left to recover and becomes 0, which also avoids
// dividing by 0.
void unpremultiply(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += kBytesPerPixel) {
        const uint8_t alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = alpha == 0 ? 0 : scaled(rgba[i + c], 255, alpha);
    }
}

// One factor for both sides keeps the frame's shape, and the 1.0 keeps a small frame from being
// enlarged. A 720 x 1280 frame on a usable area of 1920 x 1080 gets min(1, 2.4, 0.759), so about
// 547 x 972.
Size windowSizeFitting(const Size& frameSize) {
    SDL_Rect usable;
    // Without known bounds there is nothing to fit to, so the frame size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return frameSize;
    const float fit = std::min(
        {1.0f, usable.w * kScreenShare / frameSize.width, usable.h * kScreenShare / frameSize.height});
    return Size(frameSize.width * fit, frameSize.height * fit);
}

}  // namespace

// Each failure undoes exactly what was set up before it, and the error text is logged before the
// cleanup calls, which could replace it.
std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, const Size& frameSize) {
    // Remembered so that video is shut down again only if it was started here; a host that had it
    // running keeps it.
    const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!videoWasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("engine: no video for a window: %s", SDL_GetError());
        return nullptr;
    }
    const Size windowSize = windowSizeFitting(frameSize);
    // With high DPI allowed, the renderer's output can have more pixels than the window has units,
    // so the two sizes must not be mixed.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          toPixels(windowSize.width), toPixels(windowSize.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Target textures are required, because the canvas and the render targets are textures that
    // get drawn into.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        log("engine: could not open a window: %s", SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        if (!videoWasUp)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the object owns the window and the renderer. The constructor is private, so
    // std::make_unique could not call it.
    std::unique_ptr<SdlRenderer> created(
        new SdlRenderer(window, nullptr, renderer, toPixels(frameSize.width), toPixels(frameSize.height)));
    // Set before createCanvas(), so that the destructor also shuts video down when the canvas
    // fails.
    created->ownsVideo_ = !videoWasUp;
    // Without a canvas the destructor closes the window again.
    return created->createCanvas() ? std::move(created) : nullptr;
}

// canvas_ stays null here. In SDL a null render target then means this surface, so the code that
// switches targets works the same in both modes.
std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(const Size& frameSize) {
    const int width = toPixels(frameSize.width);
    const int height = toPixels(frameSize.height);
    // The software renderer draws into the surface but does not own it; the destructor frees it
    // after the renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("engine: could not make a software renderer of %d x %d: %s", width, height, SDL_GetError());
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, renderer, width, height));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int frameWidth,
                         int frameHeight)
    : window_(window),
      surface_(surface),
      renderer_(renderer),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      mapping_(flippedOnePixelPerPoint(static_cast<float>(frameHeight))) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters: textures belong to the renderer and go before it, and the renderer goes
// before the window or surface it draws on.
SdlRenderer::~SdlRenderer() {
    for (auto& entry : textures_) {
        // Null for a picture whose upload failed; its reference was taken all the same and is
        // given back below.
        if (entry.second)
            SDL_DestroyTexture(entry.second);
        entry.first->release();
    }
    // Targets still open are dropped without writing their pixels back to their images.
    for (const TargetState& target : targets_) {
        if (target.texture)
            SDL_DestroyTexture(target.texture);
    }
    if (canvas_)
        SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (ownsVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRenderer::createCanvas() {
    // Left set even when a later step fails, so the destructor can destroy it.
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frameWidth_,
                                frameHeight_);
    // Without blending, the copy to the window replaces what is there, whatever alpha the canvas
    // holds. Making the canvas the render target comes last, and drawing goes to it from then on.
    if (!canvas_ || SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE) != 0 ||
        SDL_SetRenderTarget(renderer_, canvas_) != 0) {
        log("engine: could not make a %d x %d canvas: %s", frameWidth_, frameHeight_, SDL_GetError());
        return false;
    }
    return true;
}

// The frame ------------------------------------------------------------------------------------

void SdlRenderer::beginFrame() {
    // Read anew for each frame, so a changed scale, offset or design size takes effect with the
    // next one.
    mapping_ = frameMapping();
    // Clips left over from a push without its pop do not reach into the new frame.
    clips_.clear();
    applyClip();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    // The last batch is still waiting at this point and would be missing from the picture.
    flush();
    if (window_)
        presentCanvas();
    else
        SDL_RenderFlush(renderer_);
    // Comes after the flush, because a waiting batch may still name an SDL texture that is
    // destroyed here.
    releaseTexturesOnlyHeldHere();
}

void SdlRenderer::skipFrame() {
    releaseTexturesOnlyHeldHere();
}

// Pixel y is offset.y + scale * (design height - y). With a height of 1280, a scale of 0.5 and an
// offset of 100, y = 0 lands on 740 and y = 1280 on 100. Without a view, one point is one pixel.
AffineTransform SdlRenderer::frameMapping() const {
    const GLView* view = Director::getInstance()->getGLView();
    if (!view)
        return flippedOnePixelPerPoint(static_cast<float>(frameHeight_));
    const float scale = view->getScale();
    const Vec2 offset = view->getViewportOffset();
    AffineTransform mapping;
    mapping.a = scale;
    mapping.d = -scale;
    mapping.tx = offset.x;
    mapping.ty = offset.y + scale * view->getDesignResolutionSize().height;
    return mapping;
}

// Quads ------------------------------------------------------------------------------------------

void SdlRenderer::drawTexturedQuad(Texture2D* texture, const Rect& textureRect, const Size& quadSize,
                                   const AffineTransform& transform, const Color4B& tint) {
    // Checked before uploaded(), so a picture that is clipped away costs no upload.
    if (!texture || clippedAway())
        return;
    const Size& content = texture->getContentSize();
    // The rectangle may reach past the texture; only the part over real pixels is drawn.
    const Rect shown = intersection(textureRect, Rect(Vec2::ZERO, content));
    // Also keeps the divisions below from meeting a 0: a textureRect or a content size without
    // area leaves nothing shown.
    if (shown.size.width <= 0 || shown.size.height <= 0)
        return;
    SDL_Texture* uploadedTexture = uploaded(texture);
    if (!uploadedTexture)
        return;
    // Set on each draw rather than at upload, so a filter changed later still takes effect.
    applyFilter(texture, uploadedTexture);
    // The shown part of the rectangle keeps its place in the quad; texture y runs down, node y up.
    const float toQuadX = quadSize.width / textureRect.size.width;
    const float toQuadY = quadSize.height / textureRect.size.height;
    // Say a textureRect spans x from -10 to 30 over a texture 20 points wide, in a quad 80 wide.
    // Shown is 0..20 and one point covers 2 units, so the box starts at 20 and is 40 wide.
    // Vertically the gap is measured from the rectangle's lower edge, its largest texture y, since
    // that edge is the quad's y = 0.
    const Rect box((shown.getMinX() - textureRect.getMinX()) * toQuadX,
                   (textureRect.getMaxY() - shown.getMaxY()) * toQuadY, shown.size.width * toQuadX,
                   shown.size.height * toQuadY);
    // Points over content size in points give 0..1 for any content scale.
    const UvBox uv{shown.getMinX() / content.width, shown.getMinY() / content.height,
                   shown.getMaxX() / content.width, shown.getMaxY() / content.height};
    appendQuad(uploadedTexture, box, transform, uv, tint);
}

void SdlRenderer::drawSolidQuad(const Size& quadSize, const AffineTransform& transform,
                                const Color4B& color) {
    if (clippedAway() || quadSize.width <= 0 || quadSize.height <= 0)
        return;
    appendQuad(nullptr, Rect(Vec2::ZERO, quadSize), transform, UvBox{0, 0, 0, 0}, color);
}

void SdlRenderer::appendQuad(SDL_Texture* texture, const Rect& box, const AffineTransform& transform,
                             const UvBox& uv, const Color4B& color) {
    // One SDL call takes one texture, so a change ends the batch; null stands for solid colour and
    // counts as a change too. batchTexture_ keeps its old value after a flush, hence the test for
    // waiting vertices.
    if (!batchVertices_.empty() && texture != batchTexture_)
        flush();
    batchTexture_ = texture;
    // Takes node space through window space to target pixels. The name hides the rounding function
    // toPixels() in here.
    const AffineTransform toPixels = mapping_.concat(transform);
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    const int first = static_cast<int>(batchVertices_.size());
    auto corner = [&](float x, float y, float u, float v, float tilt) {
        const Vec2 pixel = toPixels.apply(Vec2(x, y));
        batchVertices_.push_back(SDL_Vertex{SDL_FPoint{pixel.x + tilt, pixel.y}, tint, SDL_FPoint{u, v}});
    };
    // Counterclockwise in node space from the bottom left. The lower corners take uv.bottom, since
    // v grows downwards in the texture.
    corner(box.getMinX(), box.getMinY(), uv.left, uv.bottom, 0.0f);
    corner(box.getMaxX(), box.getMinY(), uv.right, uv.bottom, 0.0f);
    corner(box.getMaxX(), box.getMaxY(), uv.right, uv.top, 0.0f);
    // Moving a single corner is enough to stop the quad from being an upright rectangle. Solid
    // quads have no picture to turn and stay exact.
    corner(box.getMinX(), box.getMaxY(), uv.left, uv.top,
           texture && isQuarterTurn(toPixels) ? kUnseenTilt : 0.0f);
    // The two triangles share the diagonal from corner 0 to corner 2. With 4 vertices already
    // waiting, the indices are 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3})
        batchIndices_.push_back(first + index);
}

void SdlRenderer::drawTexturedTriangles(Texture2D* texture, const std::vector<Vec2>& positions,
                                        const std::vector<Vec2>& texCoords, const std::vector<int>& indices,
                                        const AffineTransform& transform, const Color4B& tint) {
    // One index picks both a position and a texture coordinate in appendTriangles(), so the lists
    // must be equally long.
    if (!texture || clippedAway() || texCoords.size() != positions.size())
        return;
    const Size& content = texture->getContentSize();
    if (content.width <= 0 || content.height <= 0)
        return;
    SDL_Texture* uploadedTexture = uploaded(texture);
    if (!uploadedTexture)
        return;
    std::vector<Vec2> uv;
    uv.reserve(texCoords.size());
    // Coordinates arrive in points with y down, so they need scaling to 0..1 but no flip.
    for (const Vec2& point : texCoords)
        uv.emplace_back(point.x / content.width, point.y / content.height);
    appendTriangles(uploadedTexture, positions, uv, indices, transform, tint);
}

void SdlRenderer::drawSolidTriangles(const std::vector<Vec2>& positions, const std::vector<int>& indices,
                                     const AffineTransform& transform, const Color4B& color) {
    if (clippedAway())
        return;
    appendTriangles(nullptr, positions, {}, indices, transform, color);
}

void SdlRenderer::appendTriangles(SDL_Texture* texture, const std::vector<Vec2>& positions,
                                  const std::vector<Vec2>& uv, const std::vector<int>& indices,
                                  const AffineTransform& transform, const Color4B& color) {
    const std::size_t count = positions.size();
    // The whole list is checked before anything is flushed or appended, so a bad index neither
    // leaves half a shape behind nor disturbs the waiting batch.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            log("engine: a triangle names vertex %d of %zu; the list is not drawn", index, count);
            return;
        }
    }
    if (!batchVertices_.empty() && texture != batchTexture_)
        flush();
    batchTexture_ = texture;
    const AffineTransform toPixels = mapping_.concat(transform);
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    // One or two indices left at the end are ignored: 7 indices make two triangles. Writing i + 2
    // on the left avoids size() - 2, which would wrap around for a short list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // Vertices are copied per triangle, not shared, because the nudge belongs to the first
            // corner of this triangle only.
            const int index = indices[i + corner];
            const Vec2 pixel = toPixels.apply(positions[index]);
            // Two textured triangles that happen to make an upright rectangle would be copied
            // as one, in the picture's own orientation; a nudge no pixel shows prevents it.
            const float nudge = texture && corner == 0 ? kUnseenTilt : 0.0f;
            const SDL_FPoint texel = texture ? SDL_FPoint{uv[index].x, uv[index].y} : SDL_FPoint{0, 0};
            // Taken before the push, so it is the position the new vertex is about to get.
            batchIndices_.push_back(static_cast<int>(batchVertices_.size()));
            batchVertices_.push_back(SDL_Vertex{SDL_FPoint{pixel.x + nudge, pixel.y + nudge}, tint, texel});
        }
    }
}

void SdlRenderer::setBlendMode(BlendMode mode) {
    // Setting the same mode again keeps the batch together. The mode outlives the frame, as
    // beginFrame() does not reset it.
    if (mode == blendMode_)
        return;
    // Must come before the assignment: flush() reads blendMode_, and the waiting vertices were
    // added under the old mode.
    flush();
    blendMode_ = mode;
}

void SdlRenderer::flush() {
    if (batchVertices_.empty())
        return;
    const SDL_BlendMode blend = blendMode_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode of textured geometry from the texture and that of plain geometry
    // from the renderer's draw state.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    if (SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size())) != 0)
        log("engine: SDL_RenderGeometry failed: %s", SDL_GetError());
    // Counts failed calls too. The batch is dropped either way, so a failing one is not sent
    // again.
    ++geometryCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

// Textures ---------------------------------------------------------------------------------------

SDL_Texture* SdlRenderer::uploaded(Texture2D* texture) {
    // Keyed by address, which is sound because the reference taken below keeps that address from
    // going to another texture while the entry exists. A null entry marks a failed upload, and
    // callers skip the draw.
    const auto found = textures_.find(texture);
    if (found != textures_.end())
        return found->second;
    const Image& image = texture->getImage();
    SDL_Texture* uploadedTexture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.getWidth(), image.getHeight());
    if (uploadedTexture) {
        SDL_UpdateTexture(uploadedTexture, nullptr, image.getData().data(),
                          image.getWidth() * kBytesPerPixel);
        SDL_SetTextureBlendMode(uploadedTexture, SDL_BLENDMODE_BLEND);
    } else {
        log("engine: could not upload the picture \"%s\": %s", texture->getName().c_str(), SDL_GetError());
    }
    // Kept even when the upload failed, so the failure is reported once.
    texture->retain();
    textures_.emplace(texture, uploadedTexture);
    return uploadedTexture;
}

// SDL keeps one scale mode per texture: the magnification filter, the one a scaled-up picture
// shows, decides it. (The software renderer of headless runs always samples the nearest texel.)
void SdlRenderer::applyFilter(const Texture2D* texture, SDL_Texture* uploadedTexture) {
    const bool nearest = texture->getTexParameters().magFilter == Texture2D::Filter::Nearest;
    SDL_SetTextureScaleMode(uploadedTexture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlRenderer::releaseTexturesOnlyHeldHere() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        // A count of 1 is the reference taken in uploaded(), so nobody else can draw this texture
        // any more.
        if (entry->first->getReferenceCount() > 1) {
            ++entry;
            continue;
        }
        if (entry->second)
            SDL_DestroyTexture(entry->second);
        entry->first->release();
        // erase() returns the next entry, which is why the loop header has no increment.
        entry = textures_.erase(entry);
    }
}

// Clipping ---------------------------------------------------------------------------------------

void SdlRenderer::pushClipRect(const Rect& windowRect) {
    // What is waiting was added under the previous clip and must be drawn with it.
    flush();
    const Rect pixels = mapping_.apply(windowRect);
    // Edges are rounded, not sizes, so neighbours share an edge: 0..10.4 and 10.4..20.8 become
    // 0..10 and 10..21, with neither gap nor overlap.
    const int left = static_cast<int>(std::lround(pixels.getMinX()));
    const int top = static_cast<int>(std::lround(pixels.getMinY()));
    ClipState clip{SDL_Rect{left, top, static_cast<int>(std::lround(pixels.getMaxX())) - left,
                            static_cast<int>(std::lround(pixels.getMaxY())) - top},
                   false};
    if (!clips_.empty()) {
        const ClipState& outer = clips_.back();
        // A copy, because the intersection is written into clip.pixels.
        const SDL_Rect inner = clip.pixels;
        // A clip can only narrow the one around it, and inside an empty one everything stays
        // empty.
        clip.empty = outer.empty || !SDL_IntersectRect(&outer.pixels, &inner, &clip.pixels);
    }
    // Needed for the outermost clip, which has gone through no intersection.
    clip.empty = clip.empty || clip.pixels.w <= 0 || clip.pixels.h <= 0;
    // An empty clip is pushed as well, so that each pop still matches its push.
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClipRect() {
    // Inside a render target the stack starts afresh, so a surplus pop there cannot remove a clip
    // pushed outside.
    if (clips_.empty()) {
        log("engine: popClipRect without a clip rectangle pushed");
        return;
    }
    flush();
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // An empty clip draws nothing at all: drawing skips it, so SDL never sees it.
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_, nullptr);
    else if (!clips_.back().empty)
        SDL_RenderSetClipRect(renderer_, &clips_.back().pixels);
}

// Render targets ---------------------------------------------------------------------------------

void SdlRenderer::beginTarget(Image& target) {
    flush();
    // Stored before anything can fail, so endTarget() has a level to undo in every case. Only a
    // pointer to the image is kept: it must stay alive and in place until then.
    targets_.push_back(
        TargetState{&target, nullptr, SDL_GetRenderTarget(renderer_), mapping_, std::move(clips_)});
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    clips_.clear();
    TargetState& state = targets_.back();
    state.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      target.getWidth(), target.getHeight());
    // The texture starts with the image's present pixels, so new drawing goes on top of them.
    const std::vector<uint8_t> start = premultiplied(target.getData());
    if (!state.texture ||
        SDL_UpdateTexture(state.texture, nullptr, start.data(), target.getWidth() * kBytesPerPixel) != 0 ||
        SDL_SetRenderTarget(renderer_, state.texture) != 0) {
        log("engine: could not draw into a %d x %d render target: %s", target.getWidth(), target.getHeight(),
            SDL_GetError());
        // What is drawn until endTarget() must not land where drawing went before.
        clips_.push_back(ClipState{SDL_Rect{0, 0, 0, 0}, true});
        return;
    }
    // A target ignores the director's view: one point is one pixel, with the origin at its bottom
    // left.
    mapping_ = flippedOnePixelPerPoint(static_cast<float>(target.getHeight()));
    applyClip();
}

void SdlRenderer::endTarget() {
    if (targets_.empty()) {
        log("engine: endTarget without a render target");
        return;
    }
    // Has to run while the target and its clip are still in force.
    flush();
    TargetState target = std::move(targets_.back());
    targets_.pop_back();
    // False when beginTarget() failed; the image then keeps the pixels it had.
    if (target.texture && SDL_GetRenderTarget(renderer_) == target.texture) {
        const int width = target.image->getWidth();
        const int height = target.image->getHeight();
        std::vector<uint8_t> drawn = readCurrentTarget(width, height);
        // Empty when reading back failed, and the image again stays as it was.
        if (!drawn.empty()) {
            unpremultiply(drawn);
            *target.image = Image(width, height, std::move(drawn));
        }
    }
    // Switched back before the texture is destroyed. This is the enclosing target when they nest,
    // otherwise the canvas, or null for the headless surface.
    SDL_SetRenderTarget(renderer_, target.previousTexture);
    if (target.texture)
        SDL_DestroyTexture(target.texture);
    mapping_ = target.previousMapping;
    clips_ = std::move(target.previousClips);
    applyClip();
}

std::vector<uint8_t> SdlRenderer::readCurrentTarget(int width, int height) {
    // The cast comes first so that the multiplication is done in std::size_t and not in int.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                             width * kBytesPerPixel) != 0) {
        log("engine: could not read %d x %d pixels back: %s", width, height, SDL_GetError());
        return {};
    }
    return rgba;
}

// Reading and showing the canvas -----------------------------------------------------------------

Image SdlRenderer::readPixels() {
    // Waiting vertices belong to the target that is current now, so they are drawn before any
    // switch.
    flush();
    // Also between beginTarget() and endTarget().
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    if (current != canvas_)
        SDL_SetRenderTarget(renderer_, canvas_);
    std::vector<uint8_t> rgba = readCurrentTarget(frameWidth_, frameHeight_);
    // SDL's clip may not survive the change of target, so it is set again from clips_.
    if (current != canvas_) {
        SDL_SetRenderTarget(renderer_, current);
        applyClip();
    }
    return rgba.empty() ? Image() : Image(frameWidth_, frameHeight_, std::move(rgba));
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    const Image pixels = readPixels();
    // A failed read gives an empty image, and then no file is written.
    return !pixels.isEmpty() && pixels.saveToPNG(path);
}

SDL_Rect SdlRenderer::canvasRectInWindow() const {
    // The frame size stands in if SDL cannot tell the output size, which makes the fit 1.
    int outputWidth = frameWidth_;
    int outputHeight = frameHeight_;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The smaller ratio shows the whole frame, centred with bars on the other axis. An output of
    // 1000 x 1000 for a 720 x 1280 frame fits at 0.78125, which gives 563 x 1000 with 218 pixels
    // to the left.
    const float fit = std::min(static_cast<float>(outputWidth) / frameWidth_,
                               static_cast<float>(outputHeight) / frameHeight_);
    const int width = toPixels(frameWidth_ * fit);
    const int height = toPixels(frameHeight_ * fit);
    return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

void SdlRenderer::presentCanvas() {
    // A null target is the window itself. The clip is lifted next, as it was meant for the canvas
    // and would cut the copy.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Paints the bars around the canvas; after a present the old content of the back buffer cannot
    // be relied on.
    SDL_RenderClear(renderer_);
    const SDL_Rect shown = canvasRectInWindow();
    SDL_RenderCopy(renderer_, canvas_, nullptr, &shown);
    SDL_RenderPresent(renderer_);
    // Back to the canvas, where the next frame and readPixels() expect to be.
    SDL_SetRenderTarget(renderer_, canvas_);
    applyClip();
}

Vec2 SdlRenderer::windowToFramePixel(int x, int y) const {
    // Headless there is no scaling between window and canvas, so the position passes through.
    if (!window_)
        return Vec2(static_cast<float>(x), static_cast<float>(y));
    // Starting at 1 keeps the divisions below defined if a query fails.
    int windowWidth = 1;
    int windowHeight = 1;
    int outputWidth = 1;
    int outputHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const SDL_Rect shown = canvasRectInWindow();
    const float outputX = static_cast<float>(x) * outputWidth / windowWidth;
    const float outputY = static_cast<float>(y) * outputHeight / windowHeight;
    return Vec2((outputX - shown.x) * frameWidth_ / shown.w, (outputY - shown.y) * frameHeight_ / shown.h);
}

}  // namespace engine
