/*
 * Runs the SDL_mixer backend for real, with SDL told through an environment variable to use its
 * dummy driver. The fixture writes a small generated wave file and a file that is not a sound, and
 * each test then opens a backend and hands it to the shared audio engine. Playing and stopping go
 * through the engine, while the mixer is asked directly whether an effect id is sounding. The last
 * test names a driver that does not exist, to reach the silent fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/SdlMixerAudioBackend.h"
#include "support/TestHost.h"

using engine::AudioBackend;
using engine::AudioEngine;
using engine::SdlMixerAudioBackend;
using testsupport::TestHost;

namespace {

// Writes the lowest byte first, as wave files require, whatever the byte order of the machine.
// 22050 is 0x5622, so in 4 bytes it becomes 22 56 00 00.
void appendLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A quarter second of a 440 Hz tone: 16-bit mono PCM at 22050 Hz.
std::vector<char> toneWave() {
    constexpr uint32_t rate = 22050;
    // Whole-number division: 5512 samples, which make 11024 bytes of data.
    constexpr uint32_t samples = rate / 4;
    std::vector<char> wave = {'R', 'I', 'F', 'F'};
    // The size of everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples. Here that is 36 + 11024 = 11060.
    appendLittleEndian(wave, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt "))
        wave.push_back(c);
    // The format chunk: its length, PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample. The last three must agree with each other: 2 bytes a frame
    // at 22050 Hz is 44100 bytes a second.
    appendLittleEndian(wave, 16, 4);
    appendLittleEndian(wave, 1, 2);
    appendLittleEndian(wave, 1, 2);
    appendLittleEndian(wave, rate, 4);
    appendLittleEndian(wave, rate * 2, 4);
    appendLittleEndian(wave, 2, 2);
    appendLittleEndian(wave, 16, 2);
    for (char c : std::string("data"))
        wave.push_back(c);
    appendLittleEndian(wave, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        const double sample = 8000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Goes through the signed type first, because converting a negative double straight to an
        // unsigned type is undefined. -8000 becomes 0xE0C0 and is written as C0 E0.
        appendLittleEndian(wave, static_cast<uint16_t>(static_cast<int16_t>(sample)), 2);
    }
    return wave;
}

// The real backend on SDL's dummy audio driver (no sound card needed), over an asset folder
// holding "tone.wav" and the undecodable "noise.wav".
class AudioSdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = host.useTemporaryAssetRoot();
        const std::vector<char> wave = toneWave();
        std::ofstream(root + "tone.wav", std::ios::binary)
            .write(wave.data(), static_cast<std::streamsize>(wave.size()));
        std::ofstream(root + "noise.wav") << "not a sound at all";
        // SDL reads this when audio is opened, so it must be set before a test asks for the
        // backend. It holds for the whole process, and setting it here each time undoes the change
        // made by the no-device test.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // The audio engine outlives the fixture, so a mixer left installed would carry over into the
    // next test.
    void TearDown() override { audio->setBackend(nullptr); }

    // The opened backend, installed in the audio engine; null when the device did not open.
    SdlMixerAudioBackend* openMixer() {
        std::unique_ptr<AudioBackend> backend = SdlMixerAudioBackend::openOrFallBack();
        // Taken before the move, as the engine owns the backend from then on. The pointer holds
        // until another backend is installed.
        auto* mixer = dynamic_cast<SdlMixerAudioBackend*>(backend.get());
        audio->setBackend(std::move(backend));
        return mixer;
    }

    TestHost host;
    AudioEngine* audio = AudioEngine::getInstance();
};

}  // namespace

TEST_F(AudioSdlMixer, PlaysAndStopsAGeneratedWaveOnTheDummyDevice) {
    SdlMixerAudioBackend* mixer = openMixer();
    ASSERT_NE(mixer, nullptr);

    // Looped, because the quarter-second tone could otherwise end by itself and look as if it had
    // been stopped.
    const unsigned int tone = audio->playEffect("tone.wav", true, 1.0f, -0.5f, 0.5f);
    EXPECT_TRUE(mixer->isEffectPlaying(tone));
    for (unsigned int unknown : {0u, static_cast<unsigned int>(-1), tone + 1})
        audio->stopEffect(unknown);
    EXPECT_TRUE(mixer->isEffectPlaying(tone)) << "stopping another id left it alone";
    audio->stopEffect(tone);
    EXPECT_FALSE(mixer->isEffectPlaying(tone));

    const unsigned int again = audio->playEffect("tone.wav", true);
    audio->stopAllEffects();
    EXPECT_FALSE(mixer->isEffectPlaying(again));

    audio->setBackgroundMusicVolume(0.3f);
    audio->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "stopped music plays again from its kept data";

    // None of this may log a problem, the stops of unknown ids included.
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}

TEST_F(AudioSdlMixer, AMissingOrUndecodableSoundIsSilentAndLoggedOncePerName) {
    SdlMixerAudioBackend* mixer = openMixer();
    ASSERT_NE(mixer, nullptr);

    // The first file exists but cannot be decoded, the second does not exist. Both must behave
    // alike.
    for (const char* name : {"noise.wav", "absent.wav"}) {
        SCOPED_TRACE(name);
        // The preload is the first of five failing uses of the name: one preload, two effects and
        // two tries at music. Together they may leave just one line.
        audio->preloadEffect(name);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const unsigned int id = audio->playEffect(name, true);
            EXPECT_NE(id, 0u);
            EXPECT_FALSE(mixer->isEffectPlaying(id));
            audio->playBackgroundMusic(name, true);
            EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        }
        EXPECT_EQ(host.logs().countLines(std::string("engine: failed to load sound \"") + name + "\""), 1u);
    }
    EXPECT_EQ(host.logs().engineDiagnostics().size(), 2u);
}

TEST_F(AudioSdlMixer, WithNoDeviceItFallsBackToSilenceAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    // Opening twice checks that the message is not repeated. A failed open still returns a usable
    // backend, the null one, and not an empty pointer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<AudioBackend> backend = SdlMixerAudioBackend::openOrFallBack();
        EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(backend.get()), nullptr);
        audio->setBackend(std::move(backend));
    }

    // Callers get a valid id even without a device, and playing adds no message to the single one
    // about the missing device.
    EXPECT_NE(audio->playEffect("tone.wav"), 0u);
    EXPECT_EQ(host.logs().linesContaining("engine: no audio device").size(), 1u);
    EXPECT_EQ(host.logs().engineDiagnostics().size(), 1u);
}
