/*
 * Steps emitters frame by frame and checks when births stop, how many particles are alive and when
 * a system leaves its parent. Expected values follow from 60 updates a second, with the first
 * update in frame 2. Finite systems must remove themselves at an exact update, continuous ones
 * must settle at a steady count, and paused ones must not age. The last test watches which random
 * generator emission uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "particles_fixture.h"

using engine::ParticleSystem;
using particlestest::Changes;
using particlestest::ParticlesTest;
using particlestest::point;
using particlestest::real;

namespace {

using ParticlesLifetime = ParticlesTest;

// The frame in which a system first updated in frame 2 runs its nth update.
uint64_t frameOfUpdate(int n) {
    // The first update gives frame 2 and the 45th gives frame 46.
    return 2 + static_cast<uint64_t>(n) - 1;
}

}  // namespace

TEST_F(ParticlesLifetime, AFiniteEmitterLeavesItsParentWhenItsLastParticleDies) {
    const struct {
        double duration, life, rate;
        // (duration + life) · 60: the last particle is born in the duration's last update and
        // dies a life later.
        int removalUpdate;
        // Births during the last life, or during the whole duration if that is shorter. The first
        // row has 15 updates of life at one birth each. In the second, 6 updates with 10 births
        // make 60, and none has died yet. In the third a life of 3 updates leaves 3.
        std::size_t aliveWhenEmissionEnds;
    } cases[] = {
        {0.5, 0.25, 60, 45, 15},
        {0.1, 0.4, 600, 30, 60},
        {1.0, 0.05, 60, 63, 3},
    };
    ParticleSystem* emitters[3] = {};
    for (int i = 0; i < 3; ++i)
        writeParticleFile("finite" + std::to_string(i) + ".plist", {{"duration", real(cases[i].duration)},
                                                                    {"life", real(cases[i].life)},
                                                                    {"emissionRate", real(cases[i].rate)}});
    host.launchWithScene([&] {
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < 3; ++i) {
            emitters[i] = ParticleSystem::create("finite" + std::to_string(i) + ".plist");
            // The scene drops each system when it finishes, so the test holds its own reference to
            // read the state afterwards and gives it back at the end.
            emitters[i]->retain();
            scene->addChild(emitters[i]);
        }
        return scene;
    });

    // Runs past the latest removal, update 63, to see that nothing changes afterwards.
    while (host.frame() < frameOfUpdate(70)) {
        host.step();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("case " + std::to_string(i) + ", frame " + std::to_string(host.frame()));
            const auto& c = cases[i];
            // Adding a half rounds to the nearest update, so a product that lands just below a
            // whole number does not lose one.
            const int emissionUpdates = static_cast<int>(c.duration * 60 + 0.5);
            if (host.frame() == frameOfUpdate(emissionUpdates)) {
                EXPECT_FALSE(emitters[i]->isActive());
                EXPECT_EQ(emitters[i]->getParticleCount(), c.aliveWhenEmissionEnds);
            }
            // Compared in every frame, so leaving one update early fails as surely as leaving one
            // late.
            const bool removed = host.frame() >= frameOfUpdate(c.removalUpdate);
            EXPECT_EQ(emitters[i]->getParent() == nullptr, removed);
            EXPECT_EQ(emitters[i]->isFinished(), removed);
        }
    }
    for (ParticleSystem* emitter : emitters) {
        EXPECT_EQ(emitter->getParticleCount(), 0u);
        emitter->release();
    }
}

// The steady count is rate times life, capped by maxParticles. The first row gives 60 · 0.25 = 15,
// the second would reach 300 but stops at 20, and the third derives a rate of 12 / 0.5 = 24 a
// second.
TEST_F(ParticlesLifetime, AContinuousEmitterNeverFinishes) {
    const struct {
        const char* rate;
        const char* life;
        const char* maxParticles;
        std::size_t steadyCount;
    } cases[] = {
        {"<real>60</real>", "<real>0.25</real>", "<integer>100</integer>", 15},
        // Births that find the system full are dropped, not saved for later.
        {"<real>600</real>", "<real>0.5</real>", "<integer>20</integer>", 20},
        // With no rate given, the rate keeps maxParticles alive.
        {"", "<real>0.5</real>", "<integer>12</integer>", 12},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        writeParticleFile("spray" + std::to_string(i) + ".plist", {{"duration", "<real>-1</real>"},
                                                                   {"emissionRate", cases[i].rate},
                                                                   {"life", cases[i].life},
                                                                   {"maxParticles", cases[i].maxParticles}});
    }
    std::vector<ParticleSystem*> sprays;
    host.launchWithScene([&] {
        engine::Scene* scene = engine::Scene::create();
        for (std::size_t i = 0; i < 3; ++i) {
            // No extra reference is taken here, since these systems are expected to stay in the
            // scene, which holds them.
            sprays.push_back(ParticleSystem::create("spray" + std::to_string(i) + ".plist"));
            scene->addChild(sprays.back());
        }
        return scene;
    });

    // A minute of frames, far beyond any of the lives above, so the counts have long settled.
    host.step(3600);

    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(sprays[i]->getParent(), host.runningScene());
        EXPECT_TRUE(sprays[i]->isActive());
        EXPECT_FALSE(sprays[i]->isFinished());
        EXPECT_EQ(sprays[i]->getParticleCount(), cases[i].steadyCount);
    }
}

TEST_F(ParticlesLifetime, ParticlesStandStillWhileTheirNodeIsPaused) {
    writeParticleFile("long.plist", {{"duration", "<real>2</real>"}, {"life", "<real>1</real>"}});
    ParticleSystem* emitter = launchWith("long.plist");
    host.step(11);
    ASSERT_EQ(emitter->getParticleCount(), 10u);

    emitter->pause();
    // Two seconds equal the whole duration and twice a particle's life, so if time still passed,
    // the particles would be dead and emission over.
    host.step(120);
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    EXPECT_TRUE(emitter->isActive());

    emitter->resume();
    host.step(5);
    // Five updates bring five births: the pause is neither caught up on nor taken off the
    // duration.
    EXPECT_EQ(emitter->getParticleCount(), 15u);
}

// Random draws for particles must not disturb the sequence that host.random() serves, or adding an
// effect would shift every later result drawn from it.
TEST_F(ParticlesLifetime, EmissionDrawsFromTheEngineGeneratorOnly) {
    // Variances on many settings give each birth several reasons to draw a random number.
    writeParticleFile("busy.plist", {{"duration", "<real>-1</real>"},
                                     {"emissionRate", "<real>300</real>"},
                                     {"lifeVariance", "<real>0.1</real>"},
                                     {"angleVariance", "<real>180</real>"},
                                     {"speed", "<real>50</real>"},
                                     {"speedVariance", "<real>20</real>"},
                                     {"sourceVariance", point(10, 10)},
                                     {"startSizeVariance", "<real>4</real>"},
                                     {"startColorVariance", particlestest::color(0.2, 0.2, 0.2, 0.2)}});
    launchWith("busy.plist");
    host.step(120);

    EXPECT_TRUE(host.random().drawLog().empty());
    EXPECT_EQ(host.random().drawCount(), 0u);
    // Shows that emission did draw, without which the two checks above would pass for an emitter
    // that used no randomness.
    EXPECT_GT(host.internalRandom().drawCount(), 0u);
}
