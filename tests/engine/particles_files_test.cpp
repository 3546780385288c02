/*
 * Covers loading a particle system from its file: absent files, unusable values, an absent
 * picture, and the files the game ships with. The failing cases check both the null result and the
 * log, since the log line is what tells an author which key to correct. Most files are written by
 * the fixture into a temporary folder, and the last test switches to the repository's assets
 * instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FailedLoads.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "particles_fixture.h"

using engine::ParticleSystem;
using particlestest::ParticlesTest;

namespace {

using ParticlesFiles = ParticlesTest;

}  // namespace

// The second attempt must also give null but stay silent, so a file requested over and over does
// not flood the log.
TEST_F(ParticlesFiles, AMissingFileGivesNullAndOneLogLine) {
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);

    EXPECT_EQ(host.logs().engineDiagnostics().size(), 1u);
    EXPECT_EQ(host.logs().countLines("engine: failed to load plist \"absent.plist\""), 1u);
}

TEST_F(ParticlesFiles, AFileItCannotUseGivesNullAndNamesTheKey) {
    // Each row spoils one entry of settings that otherwise load: an unknown key, a wrong type, a
    // number out of range, or an unknown word. A whole-number setting written as a real is refused
    // too, and the empty texture value leaves that required key out.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"lifee", "<real>1</real>"},
        {"life", "<string>long</string>"},
        {"life", "<real>0</real>"},
        {"duration", "<real>0</real>"},
        {"maxParticles", "<real>10</real>"},
        {"emissionRate", "<real>-5</real>"},
        {"gravity", "<dict><key>z</key><real>1</real></dict>"},
        {"startColor", "<dict><key>r</key><string>red</string></dict>"},
        {"blending", "<string>multiply</string>"},
        {"positionMode", "<string>grouped</string>"},
        {"texture", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // The index keeps the two rows for life apart, as bad_life1.plist and bad_life2.plist. A
        // shared name would run into the remembered failure of the first.
        const std::string name = std::string("bad_") + c.key + std::to_string(&c - cases) + ".plist";
        writeParticleFile(name, {{c.key, c.value}});
        host.logs().clear();

        EXPECT_EQ(ParticleSystem::create(name), nullptr);
        EXPECT_TRUE(
            host.logs().hasLineContaining("engine: particle file \"" + name + "\": \"" + c.key + "\""));
        EXPECT_TRUE(engine::FailedLoads::getInstance().contains("particle system", name));
    }
}

// The picture is optional at run time though its key is not: emission goes on as usual, with ten
// births in the ten updates of frames 2 to 11, and the failure is logged once rather than every
// frame.
TEST_F(ParticlesFiles, AMissingPictureLeavesAWorkingInvisibleEmitter) {
    writeParticleFile("unseen.plist", {{"texture", "<string>nowhere.png</string>"}});
    ParticleSystem* emitter = launchWith("unseen.plist");
    host.step(11);

    EXPECT_EQ(emitter->getTexture(), nullptr);
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    EXPECT_EQ(host.logs().countLines("engine: failed to load picture \"nowhere.png\""), 1u);
}

TEST_F(ParticlesFiles, TheGamesFilesLoadAndBehaveAsNamed) {
    // Replaces the temporary root chosen in SetUp, so it has to come before anything is loaded.
    engine::FileUtils::getInstance()->setAssetRoot(testsupport::TestHost::repositoryAssetRoot());
    const struct {
        const char* file;
        bool continuous;
        ParticleSystem::Blending blending;
        ParticleSystem::PositionMode positionMode;
    } cases[] = {
        {"pop.plist", false, ParticleSystem::Blending::Normal, ParticleSystem::PositionMode::Follow},
        {"water.plist", true, ParticleSystem::Blending::Normal, ParticleSystem::PositionMode::Free},
        {"jilu_ok.plist", false, ParticleSystem::Blending::Additive, ParticleSystem::PositionMode::Follow},
        {"gold.plist", false, ParticleSystem::Blending::Additive, ParticleSystem::PositionMode::Follow},
    };
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    host.step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ParticleSystem* emitter = ParticleSystem::create(c.file);
        ASSERT_NE(emitter, nullptr);
        ASSERT_NE(emitter->getTexture(), nullptr);
        EXPECT_EQ(emitter->getTexture()->getName(), "particle_dot.png");
        EXPECT_FALSE(emitter->getTexture()->isPlaceholder());
        EXPECT_EQ(emitter->isContinuous(), c.continuous);
        EXPECT_EQ(emitter->getSettings().blending, c.blending);
        EXPECT_EQ(emitter->getSettings().positionMode, c.positionMode);

        // A finished emitter leaves its parent during the steps below, and this reference lets the
        // condition still ask it for its parent.
        engine::RefGuard hold(emitter);
        host.runningScene()->addChild(emitter, 10);
        // The result tells whether the emitter left within 600 frames, ten seconds at 60 a second.
        const bool left = host.stepUntil([&] { return emitter->getParent() == nullptr; }, 600);
        EXPECT_EQ(left, !c.continuous) << "finite bursts end within ten seconds; the spray never does";
        if (c.continuous) {
            EXPECT_GT(emitter->getParticleCount(), 0u);
            // Taken out by hand, as it would otherwise keep running beside the emitters of later
            // rows.
            emitter->removeFromParent();
        }
    }
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}
