/*
 * Logs each audio command and updates a small model of what would be sounding: the music state,
 * the preloaded names and the looping effect ids. Commands go through record(), which stamps the
 * kind and frame, and then fill in the fields they use. Queries read the model and leave no entry.
 */
#include "engine/platform/RecordingAudioBackend.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Director.h"

namespace engine {

// The reference points into calls_ and may dangle after the next record(), so callers fill in
// their fields at once.
AudioCall& RecordingAudioBackend::record(AudioCallKind kind) {
    AudioCall call;
    call.kind = kind;
    call.frame = Director::getInstance()->getTotalFrames();
    calls_.push_back(call);
    return calls_.back();
}

std::vector<AudioCall> RecordingAudioBackend::callsOf(AudioCallKind kind) const {
    std::vector<AudioCall> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [kind](const AudioCall& call) { return call.kind == kind; });
    return matching;
}

void RecordingAudioBackend::preloadMusic(const SoundFile& file) {
    record(AudioCallKind::PreloadMusic).file = file.name;
    preloads_.push_back(file.name);
}

void RecordingAudioBackend::playMusic(const SoundFile& file, bool loop) {
    AudioCall& call = record(AudioCallKind::PlayMusic);
    call.file = file.name;
    call.loop = loop;
    music_.file = file.name;
    music_.loop = loop;
    music_.playing = true;
    music_.paused = false;
}

// The file name and loop flag stay, so a test can still see what was last played.
void RecordingAudioBackend::stopMusic() {
    record(AudioCallKind::StopMusic);
    music_.playing = false;
    music_.paused = false;
}

// The paused flag is worked out before playing is cleared; in the other order a playing track
// would end up neither playing nor paused. Pausing after a stop leaves the music stopped.
void RecordingAudioBackend::pauseMusic() {
    record(AudioCallKind::PauseMusic);
    music_.paused = music_.playing || music_.paused;
    music_.playing = false;
}

// Only a paused track starts again; after stopMusic() both flags are false and stay so.
void RecordingAudioBackend::resumeMusic() {
    record(AudioCallKind::ResumeMusic);
    music_.playing = music_.playing || music_.paused;
    music_.paused = false;
}

bool RecordingAudioBackend::isMusicPlaying() const {
    return music_.playing;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record(AudioCallKind::SetMusicVolume).volume = volume;
    music_.volume = volume;
}

void RecordingAudioBackend::preloadEffect(const SoundFile& file) {
    record(AudioCallKind::PreloadEffect).file = file.name;
    preloads_.push_back(file.name);
}

void RecordingAudioBackend::playEffect(const EffectPlayback& effect) {
    AudioCall& call = record(AudioCallKind::PlayEffect);
    call.file = effect.file.name;
    call.loop = effect.loop;
    call.pitch = effect.pitch;
    call.pan = effect.pan;
    call.gain = effect.gain;
    call.id = effect.id;
    if (effect.loop)
        loopingEffects_.push_back(effect.id);
}

// An id that is not looping, such as a one-shot's, is still logged but removes nothing.
void RecordingAudioBackend::stopEffect(unsigned int id) {
    record(AudioCallKind::StopEffect).id = id;
    loopingEffects_.erase(std::remove(loopingEffects_.begin(), loopingEffects_.end(), id),
                          loopingEffects_.end());
}

void RecordingAudioBackend::stopAllEffects() {
    record(AudioCallKind::StopAllEffects);
    loopingEffects_.clear();
}

}  // namespace engine
