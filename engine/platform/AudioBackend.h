#pragma once

#include <string>

namespace engine {

// A sound the game asked for: its name as given and the file it resolved to ("" when no
// search path holds it; the audio engine has already logged that once).
struct SoundFile {
    std::string name;
    std::string path;
};

// One effect to start. The id comes from the audio engine, so every backend sees the same ids.
struct EffectPlayback {
    unsigned int id = 0;
    SoundFile file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

// Where the audio engine's calls end up: silence, a record for tests, or a real device.
// The audio engine owns its backend; backends are called on the game-loop thread only.
// Stopping an effect id a backend does not know, or one that has finished, does nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const SoundFile& file) = 0;
    // Always from the start, replacing whatever music was playing.
    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    // Keeps the data loaded for the next play.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    // 0–1; it holds for every later play until changed.
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const SoundFile& file) = 0;
    virtual void playEffect(const EffectPlayback& effect) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
