#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace engine {

enum class AudioCallKind {
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
    PreloadEffect,
    PlayEffect,
    StopEffect,
    StopAllEffects
};

// One call as the backend received it, stamped with the director's frame number. Fields a kind
// does not use keep their defaults.
struct AudioCall {
    AudioCallKind kind = AudioCallKind::PlayEffect;
    uint64_t frame = 0;
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    unsigned int id = 0;
    float volume = 1.0f;
};

// The music as the calls left it. `file` is the last one played ("" before any); `playing` is
// false once stopped or paused. Lengths are unknown here, so a track never ends by itself.
struct MusicState {
    std::string file;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float volume = 1.0f;
};

// Makes no sound and remembers every call, for tests to read back. Missing files are recorded
// like any other: the game's logic must not depend on whether a sound exists.
//
//   auto* sounds = dynamic_cast<RecordingAudioBackend*>(AudioEngine::getInstance()->getBackend());
//   unsigned int id = AudioEngine::getInstance()->playEffect("shower.mp3", true);
//   EXPECT_EQ(sounds->callsOf(AudioCallKind::PlayEffect).back().id, id);
//   EXPECT_EQ(sounds->loopingEffects(), std::vector<unsigned int>{id});
//
// Ownership: the audio engine owns it; the record lives as long as the backend.
class RecordingAudioBackend : public AudioBackend {
public:
    void preloadMusic(const SoundFile& file) override;
    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const SoundFile& file) override;
    void playEffect(const EffectPlayback& effect) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;

    // Every call, oldest first.
    const std::vector<AudioCall>& calls() const { return calls_; }
    std::vector<AudioCall> callsOf(AudioCallKind kind) const;
    const MusicState& music() const { return music_; }
    // Music and effect preloads, in call order.
    const std::vector<std::string>& preloadedFiles() const { return preloads_; }
    // Looping effects started and not stopped since, in start order. One-shots are left out:
    // the recorder cannot tell when they end.
    const std::vector<unsigned int>& loopingEffects() const { return loopingEffects_; }

private:
    AudioCall& record(AudioCallKind kind);

    std::vector<AudioCall> calls_;
    MusicState music_;
    std::vector<std::string> preloads_;
    std::vector<unsigned int> loopingEffects_;
};

}  // namespace engine
