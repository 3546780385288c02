#pragma once

#include "engine/platform/AudioBackend.h"

namespace engine {

// Silence: every call is accepted and forgotten. For hosts without sound, and what the real
// backend falls back to when no audio device opens.
class NullAudioBackend : public AudioBackend {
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
};

}  // namespace engine
