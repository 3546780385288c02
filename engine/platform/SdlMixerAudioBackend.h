#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace engine {

// Real sound through SDL2_mixer, for the desktop runner.
//
//   AudioEngine::getInstance()->setBackend(SdlMixerAudioBackend::openOrFallBack());
//
// Music and effects stay loaded once used, by file, until the backend is destroyed. A file
// that cannot be decoded is silent and logged once by name. Pitch is accepted and ignored:
// the mixer has no pitch control. An effect that finds every channel busy is dropped.
//
// Ownership: the backend owns the audio device from opening to destruction; one at a time.
class SdlMixerAudioBackend : public AudioBackend {
public:
    // The opened device, or a NullAudioBackend when none opens (said once per process).
    static std::unique_ptr<AudioBackend> openOrFallBack();
    ~SdlMixerAudioBackend() override;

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

    // False for ids that finished, were stopped, were dropped or were never played here.
    bool isEffectPlaying(unsigned int id) const;

private:
    SdlMixerAudioBackend();
    // Null when the file is missing or undecodable.
    Mix_Music* loadMusic(const SoundFile& file);
    Mix_Chunk* loadChunk(const SoundFile& file);
    // The channel still playing effect `id`, or -1.
    int channelPlaying(unsigned int id) const;

    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // The effect id each channel was last given; ids are never reused, so a match is exact.
    std::vector<unsigned int> effectOnChannel_;
};

}  // namespace engine
