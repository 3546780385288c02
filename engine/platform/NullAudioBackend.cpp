#include "engine/platform/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::preloadMusic(const SoundFile&) {}

void NullAudioBackend::playMusic(const SoundFile&, bool) {}

void NullAudioBackend::stopMusic() {}

void NullAudioBackend::pauseMusic() {}

void NullAudioBackend::resumeMusic() {}

bool NullAudioBackend::isMusicPlaying() const {
    return false;
}

void NullAudioBackend::setMusicVolume(float) {}

void NullAudioBackend::preloadEffect(const SoundFile&) {}

void NullAudioBackend::playEffect(const EffectPlayback&) {}

void NullAudioBackend::stopEffect(unsigned int) {}

void NullAudioBackend::stopAllEffects() {}

}  // namespace engine
