#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <utility>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/RecordingAudioBackend.h"

namespace engine {

namespace {

// A name no search path holds is reported here once, whichever backend is in use.
SoundFile resolve(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(name)) {
        FailedLoads::getInstance().report("sound", name);
        return {name, ""};
    }
    return {name, files->fullPathForFilename(name)};
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* audio = new AudioEngine();
    return audio;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->setMusicVolume(musicVolume_);
}

AudioBackend* AudioEngine::getBackend() {
    return &backend();
}

AudioBackend& AudioEngine::backend() {
    if (!backend_)
        backend_ = std::make_unique<RecordingAudioBackend>();
    return *backend_;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    backend().preloadMusic(resolve(file));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    backend().playMusic(resolve(file), loop);
}

void AudioEngine::stopBackgroundMusic() {
    backend().stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    backend().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    backend().resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return backend().isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    backend().preloadEffect(resolve(file));
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    EffectPlayback effect;
    effect.id = ++lastEffectId_;
    effect.file = resolve(file);
    effect.loop = loop;
    effect.pitch = pitch;
    effect.pan = pan;
    effect.gain = gain;
    backend().playEffect(effect);
    return effect.id;
}

void AudioEngine::stopEffect(unsigned int id) {
    backend().stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    backend().stopAllEffects();
}

}  // namespace engine
