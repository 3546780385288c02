// The cost of drawing a frame of 500 rotated, scaled, tinted sprites on the software renderer:
// through the engine (scene walk, batching, texture lookup) and as the same quads handed to
// SDL_RenderGeometry one call each, the least the engine could do per quad.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/NodeDrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/TestHost.h"

namespace {

constexpr int SPRITE_COUNT = 500;
constexpr int TEXTURE_SIZE = 48;
const engine::Size FRAME(720, 1280);

engine::Texture2D* pattern() {
    engine::Image image(TEXTURE_SIZE, TEXTURE_SIZE);
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        // x and y stop at 47, so x * 5 and y * 5 reach at most 235 and fit a byte. Texels whose x
        // + y is a multiple of 7 get alpha 0, which gives the picture transparent diagonal
        // stripes.
        for (int x = 0; x < TEXTURE_SIZE; ++x)
            image.setPixel(x, y, engine::Color4B(x * 5, y * 5, 128, (x + y) % 7 == 0 ? 0 : 255));
    }
    return engine::Texture2D::createWithImage(image, "pattern", 1.0f);
}

engine::Scene* spriteScene() {
    auto* scene = engine::Scene::create();
    engine::Texture2D* texture = pattern();
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        // A grid of 20 columns and 25 rows that fills FRAME. The last sprite, i = 499, is in
        // column 19 and row 24, so it sits at 19 * 36 + 18 = 702 and 24 * 50 + 25 = 1225, inside
        // 720 × 1280.
        sprite->setPosition(static_cast<float>(i % 20) * 36.0f + 18.0f,
                            static_cast<float>(i / 20) * 50.0f + 25.0f);
        // The product is taken before the remainder: i = 52 gives 364 % 360 = 4 degrees.
        sprite->setRotation(static_cast<float>(i * 7 % 360));
        sprite->setScale(0.8f + static_cast<float>(i % 5) * 0.1f);
        // Green runs from 155 to 254 and the opacity below from 180 to 255, so neither cast wraps.
        sprite->setColor(engine::Color3B(255, static_cast<uint8_t>(155 + i % 100), 200));
        sprite->setOpacity(static_cast<uint8_t>(180 + i % 76));
        scene->addChild(sprite);
    }
    return scene;
}

// One director per process: every benchmark draws the same launched scene.
testsupport::TestHost& launchedHost() {
    static testsupport::TestHost host;
    static bool launched = [] {
        // Set before the launch. sceneQuads() flips y with FRAME.height and applies no scale, so
        // it counts on one point being one pixel of this frame.
        host.setFrameSize(FRAME);
        bool ok = host.launchWithScene(spriteScene);
        host.step();  // the scene enters in frame 1
        return ok;
    }();
    (void)launched;
    return host;
}

// Both benchmarks call this ahead of their timed loop, so the launch, done by the first
// launchedHost() call, is not measured. A false return means the run is already marked as skipped
// and the caller must leave.
bool sceneIsUp(benchmark::State& state) {
    engine::Scene* scene = launchedHost().runningScene();
    if (scene && scene->getChildrenCount() == SPRITE_COUNT)
        return true;
    state.SkipWithError("the scene of sprites did not launch");
    return false;
}

// The engine's quads as SDL vertices: window points (y up) to frame pixels (y down).
std::vector<SDL_Vertex> sceneQuads() {
    std::vector<SDL_Vertex> vertices;
    for (engine::Node* node : launchedHost().runningScene()->getChildren()) {
        // The cast holds because spriteScene() adds nothing but sprites.
        auto* sprite = static_cast<engine::Sprite*>(node);
        const engine::AffineTransform world = sprite->getNodeToWorldTransform();
        const engine::Size size = sprite->getContentSize();
        const SDL_Color tint{sprite->getDisplayedColor().r, sprite->getDisplayedColor().g,
                             sprite->getDisplayedColor().b, sprite->getDisplayedOpacity()};
        // Corners run round the sprite from its origin, four per quad, and the index list of the
        // raw benchmark relies on that order. v is 1 at y = 0 because image rows count downwards
        // while the node's y counts upwards.
        const struct {
            float x, y, u, v;
        } corners[] = {
            {0, 0, 0, 1}, {size.width, 0, 1, 1}, {size.width, size.height, 1, 0}, {0, size.height, 0, 0}};
        for (const auto& corner : corners) {
            // The world transform already holds position, rotation and scale, so SDL gets finished
            // corners. A corner at y = 1225 lands on pixel row 1280 - 1225 = 55.
            const engine::Vec2 p = world.apply(engine::Vec2(corner.x, corner.y));
            vertices.push_back(
                SDL_Vertex{SDL_FPoint{p.x, FRAME.height - p.y}, tint, SDL_FPoint{corner.u, corner.v}});
        }
    }
    return vertices;
}

void BM_EngineFrameOf500SpritesOnTheSoftwareRenderer(benchmark::State& state) {
    if (!sceneIsUp(state))
        return;
    auto renderer = engine::SdlRenderer::createHeadless(FRAME);
    engine::Director* director = launchedHost().director();
    // The draw order is asked for again in each iteration, so its cost is part of the measured
    // frame.
    for (auto _ : state)
        engine::NodeDrawPass::drawFrame(*renderer, director->sceneGraphOrder(false));
    state.SetItemsProcessed(state.iterations() * SPRITE_COUNT);
}

void BM_Raw500QuadsOneRenderGeometryCallEach(benchmark::State& state) {
    if (!sceneIsUp(state))
        return;
    // Worked out once before the loop, so transforms and tints are left out of the raw figure.
    const std::vector<SDL_Vertex> vertices = sceneQuads();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(FRAME.width), static_cast<int>(FRAME.height), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             TEXTURE_SIZE, TEXTURE_SIZE);
    engine::Texture2D* picture = pattern();
    // The pitch is 48 * 4 = 192 bytes, which takes the image as four bytes a texel with no padding
    // between rows.
    SDL_UpdateTexture(texture, nullptr, picture->getImage().getData().data(), TEXTURE_SIZE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Two triangles that share the diagonal from corner 0 to corner 2. The indices count from the
    // quad's own first vertex, because each call passes &vertices[quad].
    const int indices[] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (std::size_t quad = 0; quad < vertices.size(); quad += 4)
            SDL_RenderGeometry(renderer, texture, &vertices[quad], 4, indices, 6);
        // SDL may queue draw calls, so the flush makes the quads get drawn within the iteration
        // that is timed.
        SDL_RenderFlush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * SPRITE_COUNT);
    // The texture belongs to the renderer, and the renderer draws into the surface, so they are
    // released in that order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_EngineFrameOf500SpritesOnTheSoftwareRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw500QuadsOneRenderGeometryCallEach)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
