/*
 * Looks at what particles hand to the renderer, without drawing anything. A recording renderer
 * takes the place of the director's own, and the tests step the host and then read the quads of
 * the last frame. Positions are compared by the quad's centre after its transform, so a change in
 * size does not disturb them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "particles_fixture.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::ParticleSystem;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using particlestest::color;
using particlestest::ParticlesTest;

namespace {

// The texture pointer is borrowed and serves for comparison.
struct Quad {
    engine::Texture2D* texture;
    Rect textureRect;
    Size size;
    Vec2 centre;
    Color4B tint;
};

// Keeps the quads of the latest frame.
class QuadRecorder : public engine::Renderer {
public:
    void beginFrame() override { quads.clear(); }
    void drawTexturedQuad(engine::Texture2D* texture, const Rect& textureRect, const Size& quadSize,
                          const AffineTransform& transform, const Color4B& tint) override {
        // The transform works from the quad's own corner, so a 20 by 20 quad is measured at its
        // local (10, 10).
        const Vec2 centre = transform.apply(Vec2(quadSize.width / 2, quadSize.height / 2));
        quads.push_back({texture, textureRect, quadSize, centre, tint});
    }
    void endFrame() override {}

    std::vector<Quad> quads;
};

class ParticlesDrawing : public ParticlesTest {
protected:
    void SetUp() override {
        ParticlesTest::SetUp();
        host.director()->setRenderer(&renderer);
    }
    void TearDown() override {
        // The recorder belongs to this class and is destroyed before the host in the base class,
        // so the director must let go of it first.
        host.director()->setRenderer(nullptr);
        ParticlesTest::TearDown();
    }

    QuadRecorder renderer;
};

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

// With room for one particle, births at later updates are dropped while it lives, and the frame
// holds a single quad to follow.
TEST_F(ParticlesDrawing, AParticleIsThePictureAtItsSizeAndColourCentredWhereItIs) {
    writeParticleFile("one.plist", {{"duration", "<real>-1</real>"},
                                    {"maxParticles", "<integer>1</integer>"},
                                    {"life", "<real>1</real>"},
                                    {"angle", "<real>0</real>"},
                                    {"speed", "<real>60</real>"},
                                    {"startSize", "<real>20</real>"},
                                    {"endSize", "<real>40</real>"},
                                    {"startColor", color(1, 0.5, 0, 1)},
                                    {"endColor", color(0.2, 0.5, 0.4, 0.2)}});
    ParticleSystem* emitter = launchWith("one.plist", Vec2(100, 200));
    // The first update comes in frame 2, so this stops at the moment of birth, before any
    // movement.
    host.step(2);
    ASSERT_EQ(renderer.quads.size(), 1u);
    const Quad born = renderer.quads[0];
    EXPECT_EQ(born.texture, emitter->getTexture());
    EXPECT_EQ(born.textureRect, Rect(0, 0, 8, 8));
    EXPECT_EQ(born.size, Size(20, 20));
    expectNear(born.centre, Vec2(100, 200));
    EXPECT_EQ(born.tint, Color4B(255, 128, 0, 255));

    // Half its life later: one point a frame to the right, halfway in size and colour.
    host.step(30);
    ASSERT_EQ(renderer.quads.size(), 1u);
    const Quad halfway = renderer.quads[0];
    EXPECT_NEAR(halfway.size.width, 30.0f, 1e-3);
    expectNear(halfway.centre, Vec2(130, 200));
    // Each channel is the mean of start and end: red is (1 + 0.2) / 2 · 255 = 153, blue is 0.2 ·
    // 255 = 51, and alpha works out like red.
    EXPECT_EQ(halfway.tint, Color4B(153, 128, 51, 153));
}

TEST_F(ParticlesDrawing, FollowingParticlesMoveWithTheEmitterFreeOnesStayWhereBorn) {
    // The empty mode removes the key from the file and must act like follow.
    const struct {
        const char* mode;
        float olderParticlesX;
    } cases[] = {{"<string>follow</string>", 300}, {"", 300}, {"<string>free</string>", 100}};
    for (std::size_t i = 0; i < 3; ++i) {
        writeParticleFile(
            "mode" + std::to_string(i) + ".plist",
            {{"duration", "<real>-1</real>"}, {"life", "<real>2</real>"}, {"positionMode", cases[i].mode}});
    }
    std::vector<ParticleSystem*> emitters;
    host.launchWithScene([&] {
        engine::Scene* scene = engine::Scene::create();
        for (std::size_t i = 0; i < 3; ++i) {
            emitters.push_back(ParticleSystem::create("mode" + std::to_string(i) + ".plist"));
            emitters.back()->setPosition(100, 200);
            scene->addChild(emitters.back());
        }
        return scene;
    });
    // Ten updates at one birth each leave ten particles per emitter, and a life of two seconds
    // keeps them all alive through the test.
    host.step(11);
    for (ParticleSystem* emitter : emitters)
        emitter->setPosition(300, 200);

    // One more update after the move: the eleventh particle is born at x = 300 in every mode,
    // while the older ten show the difference.
    host.step();

    ASSERT_EQ(renderer.quads.size(), 3u * 11u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::string("positionMode ") + (cases[i].mode[0] ? cases[i].mode : "left out"));
        // Quads come emitter by emitter in scene order and oldest particle first, so emitter i
        // starts at i · 11 and its newest is at offset 10.
        for (std::size_t q = 0; q < 10; ++q)
            expectNear(renderer.quads[i * 11 + q].centre, Vec2(cases[i].olderParticlesX, 200));
        expectNear(renderer.quads[i * 11 + 10].centre, Vec2(300, 200));
    }
}
