#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

using engine::AudioCall;
using engine::AudioCallKind;
using engine::AudioEngine;
using engine::RecordingAudioBackend;
using testsupport::TestHost;

namespace {

// Launched on an asset folder holding "tap.wav" and "game.mp3" (their bytes do not matter to
// the recorder), with the audio engine on its default backend.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned path is joined directly with the file names. The names the tests use for
        // missing sounds are left out of the list on purpose: missing.wav, missing.mp3 and
        // nomusic.mp3.
        const std::string root = host.useTemporaryAssetRoot();
        for (const char* name : {"tap.wav", "game.mp3", "menu.mp3", "shower.mp3"})
            std::ofstream(root + name) << "sound";
        // The files are written before the launch, so the engine finds them from its first frame
        // on.
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    }

    // Looked up afresh on each call, because a test may install another backend, and a reference
    // kept from before would then point to a destroyed one.
    RecordingAudioBackend& recorder() {
        auto* recording = dynamic_cast<RecordingAudioBackend*>(audio->getBackend());
        EXPECT_NE(recording, nullptr) << "the default backend records";
        return *recording;
    }

    TestHost host;
    // One shared instance, fetched after the host has been built, as members are initialised in
    // the order they are declared.
    AudioEngine* audio = AudioEngine::getInstance();
};

}  // namespace

TEST_F(AudioEngineTest, EffectIdsAreNeverZeroAndAlwaysIncrease) {
    std::vector<unsigned int> ids;
    ids.push_back(audio->playEffect("tap.wav"));
    // A sound that cannot be loaded uses up an id like any other, and so does one played on the
    // null backend further down.
    ids.push_back(audio->playEffect("missing.wav"));
    ids.push_back(audio->playEffect("shower.mp3", true));
    audio->stopAllEffects();
    ids.push_back(audio->playEffect("tap.wav"));
    // A new backend does not restart the count.
    audio->setBackend(std::make_unique<engine::NullAudioBackend>());
    ids.push_back(audio->playEffect("tap.wav"));
    audio->setBackend(std::make_unique<RecordingAudioBackend>());
    ids.push_back(audio->playEffect("tap.wav"));

    // Checking the first id is enough for zero: the others are strictly larger than the one
    // before.
    EXPECT_NE(ids.front(), 0u);
    for (std::size_t i = 1; i < ids.size(); ++i)
        EXPECT_GT(ids[i], ids[i - 1]) << "id #" << i;
}

TEST_F(AudioEngineTest, StoppingAnUnknownOrFinishedIdChangesNothing) {
    // Looping, so it stays in the recorder's list until something stops it and a wrong stop would
    // be noticed.
    const unsigned int shower = audio->playEffect("shower.mp3", true);
    const unsigned int stopped = audio->playEffect("tap.wav", true);
    audio->stopEffect(stopped);
    // Cleared here so that the check below sees just what the four stops write.
    host.logs().clear();

    // In turn: zero, which is never handed out, the largest value, an id already stopped, and one
    // not handed out yet.
    for (unsigned int unknown : {0u, static_cast<unsigned int>(-1), stopped, shower + 1000})
        audio->stopEffect(unknown);

    EXPECT_EQ(recorder().loopingEffects(), std::vector<unsigned int>{shower});
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
    // Shows that the list does react to a valid id, so its staying unchanged above means
    // something.
    audio->stopEffect(shower);
    EXPECT_TRUE(recorder().loopingEffects().empty());
}

TEST_F(AudioEngineTest, TheRecorderSeesEveryEffectParameterAndTheFrame) {
    struct Play {
        const char* file;
        bool loop;
        float pitch, pan, gain;
    };
    // Pitch, pan and gain differ within each row, so two arguments passed on in the wrong order
    // would be caught.
    const std::vector<Play> plays = {
        {"tap.wav", false, 1.0f, 0.0f, 1.0f},
        {"shower.mp3", true, 1.5f, -0.5f, 0.25f},
        {"missing.wav", false, 0.5f, 1.0f, 0.0f},
    };
    // Moves off frame 0, so that a frame number that was never filled in cannot pass for a right
    // one.
    host.step(3);
    audio->preloadEffect("tap.wav");
    audio->preloadBackgroundMusic("game.mp3");
    std::vector<unsigned int> ids;
    for (const Play& play : plays) {
        ids.push_back(audio->playEffect(play.file, play.loop, play.pitch, play.pan, play.gain));
        // One frame after each play puts the three plays in frames 3, 4 and 5 and the stops in
        // frame 6.
        host.step();
    }
    audio->stopEffect(ids[1]);
    audio->stopAllEffects();

    const std::vector<AudioCall> recorded = recorder().callsOf(AudioCallKind::PlayEffect);
    ASSERT_EQ(recorded.size(), plays.size());
    for (std::size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(plays[i].file);
        EXPECT_EQ(recorded[i].frame, 3u + i);
        EXPECT_EQ(recorded[i].file, plays[i].file);
        EXPECT_EQ(recorded[i].loop, plays[i].loop);
        EXPECT_EQ(recorded[i].pitch, plays[i].pitch);
        EXPECT_EQ(recorded[i].pan, plays[i].pan);
        EXPECT_EQ(recorded[i].gain, plays[i].gain);
        EXPECT_EQ(recorded[i].id, ids[i]);
    }
    const std::vector<AudioCall> stops = recorder().callsOf(AudioCallKind::StopEffect);
    // Stopping all effects is recorded as one call of its own kind. It adds no single stop for
    // each sound.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, ids[1]);
    EXPECT_EQ(stops[0].frame, 6u);
    EXPECT_EQ(recorder().callsOf(AudioCallKind::StopAllEffects).size(), 1u);
    // Effects and music share one list, in the order they were preloaded.
    EXPECT_EQ(recorder().preloadedFiles(), (std::vector<std::string>{"tap.wav", "game.mp3"}));
}

TEST_F(AudioEngineTest, TheMusicVolumeStartsAtOneAndHoldsAcrossPlays) {
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(recorder().music().volume, 1.0f);

    // Set before any music plays, then carried through a stop and a second play with another file.
    audio->setBackgroundMusicVolume(0.2f);
    audio->playBackgroundMusic("game.mp3", true);
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic("menu.mp3", false);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.2f);
    EXPECT_EQ(recorder().music().volume, 0.2f);

    // A backend installed later starts at the same volume.
    audio->setBackend(std::make_unique<RecordingAudioBackend>());
    EXPECT_EQ(recorder().music().volume, 0.2f);

    // Values outside 0 to 1 are pulled to the nearer end: -0.5 becomes 0 and 1.5 becomes 1, while
    // 0.75 is kept. The getter and the backend must both show the limited value.
    const struct { float asked, kept; } clamps[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {0.75f, 0.75f}};
    for (const auto& clamp : clamps) {
        audio->setBackgroundMusicVolume(clamp.asked);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), clamp.kept) << clamp.asked;
        EXPECT_EQ(recorder().music().volume, clamp.kept) << clamp.asked;
    }
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    struct Step {
        const char* what;
        void (*call)(AudioEngine*);
        bool playing;
    };
    // The order matters, as each row starts from the state the row before left behind. Resuming
    // brings back paused music but not stopped music.
    const std::vector<Step> steps = {
        {"play", [](AudioEngine* a) { a->playBackgroundMusic("game.mp3", true); }, true},
        {"pause", [](AudioEngine* a) { a->pauseBackgroundMusic(); }, false},
        {"resume", [](AudioEngine* a) { a->resumeBackgroundMusic(); }, true},
        {"stop", [](AudioEngine* a) { a->stopBackgroundMusic(); }, false},
        {"resume after stop", [](AudioEngine* a) { a->resumeBackgroundMusic(); }, false},
        {"play again", [](AudioEngine* a) { a->playBackgroundMusic("menu.mp3", false); }, true},
    };
    for (const Step& step : steps) {
        step.call(audio);
        EXPECT_EQ(audio->isBackgroundMusicPlaying(), step.playing) << step.what;
        EXPECT_EQ(recorder().music().playing, step.playing) << step.what;
    }
    EXPECT_EQ(recorder().music().file, "menu.mp3");
    EXPECT_FALSE(recorder().music().loop);
    const std::vector<AudioCall> plays = recorder().callsOf(AudioCallKind::PlayMusic);
    // Two plays for six steps: resuming is not recorded as playing again.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].file, "game.mp3");
    EXPECT_TRUE(plays[0].loop);
}

TEST_F(AudioEngineTest, AMissingSoundStillGetsAnIdAndIsLoggedOncePerName) {
    // Six calls on three names. The line is written once per full file name, whichever of play,
    // preload or music asks first, and the two extensions of "missing" count as different names.
    const unsigned int first = audio->playEffect("missing.mp3");
    const unsigned int second = audio->playEffect("missing.mp3");
    audio->playEffect("missing.wav");
    audio->preloadEffect("missing.wav");
    audio->playBackgroundMusic("nomusic.mp3", true);
    audio->playBackgroundMusic("nomusic.mp3", true);

    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    for (const char* name : {"missing.mp3", "missing.wav", "nomusic.mp3"})
        EXPECT_EQ(host.logs().countLines(std::string("engine: failed to load sound \"") + name + "\""), 1u)
            << name;
    EXPECT_EQ(host.logs().engineDiagnostics().size(), 3u);
    // Silent, but recorded like any other sound.
    EXPECT_EQ(recorder().callsOf(AudioCallKind::PlayEffect).size(), 3u);
    EXPECT_EQ(recorder().music().file, "nomusic.mp3");
}

TEST_F(AudioEngineTest, BackgroundAndForegroundLeaveTheMusicAlone) {
    audio->playBackgroundMusic("game.mp3", true);
    host.enterBackground();
    host.step(10);
    host.enterForeground();
    host.step(10);

    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder().callsOf(AudioCallKind::PauseMusic).empty());
    EXPECT_TRUE(recorder().callsOf(AudioCallKind::ResumeMusic).empty());
    // The one call is the play itself, so the trip to the background sent nothing at all to the
    // backend.
    EXPECT_EQ(recorder().calls().size(), 1u);
}
