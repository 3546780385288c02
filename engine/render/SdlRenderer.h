#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

// The SDL2 renderer. Every quad is two triangles of SDL_RenderGeometry; consecutive quads of
// one texture go out in one call. Frames are drawn on a canvas of the frame size: an
// off-screen software surface headless (no display, GPU or video driver), or a texture that a
// window shows scaled to fit. Window space maps to the canvas through the director's view
// (show-all scale and offset, y up to y down).
//
//   auto renderer = SdlRenderer::createHeadless(Size(720, 1280));
//   Director::getInstance()->setRenderer(renderer.get());
//   ...                                           // frames draw into the canvas
//   renderer->saveScreenshot("/tmp/shot.png");    // the last frame, at the frame size
//
// Ownership: the host owns the renderer and clears it from the director before destroying
// it. The renderer retains each texture it has uploaded; a texture only it still holds is
// let go at the end of a frame. Game-loop thread only.
class SdlRenderer : public Renderer {
public:
    // A window showing a frame of `frameSize` pixels, sized to fit the screen; null (and one
    // "engine: " line) when no window can be opened.
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, const Size& frameSize);
    // Software drawing on a surface of `frameSize` pixels; null (and a line) only when SDL fails.
    static std::unique_ptr<SdlRenderer> createHeadless(const Size& frameSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawTexturedQuad(Texture2D* texture, const Rect& textureRect, const Size& quadSize,
                          const AffineTransform& transform, const Color4B& tint) override;
    void drawSolidQuad(const Size& quadSize, const AffineTransform& transform, const Color4B& color) override;
    void drawTexturedTriangles(Texture2D* texture, const std::vector<Vec2>& positions,
                               const std::vector<Vec2>& texCoords, const std::vector<int>& indices,
                               const AffineTransform& transform, const Color4B& tint) override;
    void drawSolidTriangles(const std::vector<Vec2>& positions, const std::vector<int>& indices,
                            const AffineTransform& transform, const Color4B& color) override;
    void pushClipRect(const Rect& windowRect) override;
    void popClipRect() override;
    void setBlendMode(BlendMode mode) override;
    void beginTarget(Image& target) override;
    void endTarget() override;
    // Headless: the canvas is complete. Window: it is shown.
    void endFrame() override;
    // Lets go of the textures only it holds, as endFrame() does; the canvas keeps its picture.
    void skipFrame() override;

    // The canvas as drawn so far, at the frame size, first row on top.
    Image readPixels();
    // readPixels() as a PNG; false (and one "engine: " line) when it cannot be written.
    bool saveScreenshot(const std::string& path);

    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }
    // Null headless.
    SDL_Window* getWindow() const { return window_; }
    // A window position (as in mouse events) to the frame pixel shown there.
    Vec2 windowToFramePixel(int x, int y) const;
    // SDL_RenderGeometry calls made since creation, for checking the batching.
    uint64_t getGeometryCallCount() const { return geometryCalls_; }

private:
    // Texture coordinates of a quad's edges, 0..1 from the texture's top left.
    struct UvBox {
        float left, top, right, bottom;
    };
    struct ClipState {
        SDL_Rect pixels;
        bool empty;
    };
    struct TargetState {
        Image* image;
        SDL_Texture* texture;
        SDL_Texture* previousTexture;
        AffineTransform previousMapping;
        std::vector<ClipState> previousClips;
    };

    SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int frameWidth,
                int frameHeight);
    // Window mode draws on a texture of the frame size, so screenshots have that size.
    bool createCanvas();

    // Window space to canvas pixels for the view the director has now.
    AffineTransform frameMapping() const;
    SDL_Texture* uploaded(Texture2D* texture);
    static void applyFilter(const Texture2D* texture, SDL_Texture* uploadedTexture);
    void releaseTexturesOnlyHeldHere();
    // `box` (node space) under `transform`; `uv` is unused for solid quads (no texture).
    void appendQuad(SDL_Texture* texture, const Rect& box, const AffineTransform& transform, const UvBox& uv,
                    const Color4B& color);
    // Each triangle gets vertices of its own; `uv` (0..1) is empty for solid triangles.
    void appendTriangles(SDL_Texture* texture, const std::vector<Vec2>& positions,
                         const std::vector<Vec2>& uv, const std::vector<int>& indices,
                         const AffineTransform& transform, const Color4B& color);
    void flush();
    void applyClip();
    bool clippedAway() const { return !clips_.empty() && clips_.back().empty; }
    // RGBA rows, top first; empty on failure.
    std::vector<uint8_t> readCurrentTarget(int width, int height);
    SDL_Rect canvasRectInWindow() const;
    void presentCanvas();

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    // Null headless: the surface itself is the canvas.
    SDL_Texture* canvas_ = nullptr;
    bool ownsVideo_ = false;
    int frameWidth_;
    int frameHeight_;
    AffineTransform mapping_;
    std::vector<ClipState> clips_;
    // Innermost last.
    std::vector<TargetState> targets_;
    std::unordered_map<Texture2D*, SDL_Texture*> textures_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode blendMode_ = BlendMode::Normal;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    uint64_t geometryCalls_ = 0;
};

}  // namespace engine
