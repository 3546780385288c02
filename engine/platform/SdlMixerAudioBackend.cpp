/*
 * Plays music and effects through SDL_mixer. The device is opened before the backend object is
 * built and closed by its destructor, after the loaded sounds are freed. Sounds load on first use
 * into caches keyed by path. Each effect goes to a free mixing channel, and effectOnChannel_ notes
 * its id under the channel's index, which is how a later stop or query finds it again.
 */
#include "engine/platform/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/NullAudioBackend.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SIZE = 1024;
constexpr int MIXING_CHANNELS = 32;

// Clamping matters below zero too, because the mixer takes a negative volume as a query and
// changes nothing. An input of 0.5 gives 64 of 128.
int mixerVolume(float unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Full volume on the side panned towards, fading out on the other.
Uint8 panLevel(float towards) {
    // The left side is called with -pan and the right with pan: a pan of 0.5 gives 128 on the left
    // and 255 on the right, and a centred effect gets 255 on both.
    return static_cast<Uint8>(std::lround(std::clamp(1.0f + towards, 0.0f, 1.0f) * 255.0f));
}

std::unique_ptr<AudioBackend> fallBackToSilence(const std::string& reason) {
    static bool said = false;
    if (!said) {
        said = true;
        log("engine: no audio device (%s); sound is off", reason.c_str());
    }
    return std::make_unique<NullAudioBackend>();
}

// Loads through `load` once per file; failures are remembered as null so they are logged and
// tried only once.
template <class Sound, class Load>
Sound* cachedLoad(std::unordered_map<std::string, Sound*>& cache, const SoundFile& file, Load load) {
    // An empty path gives null without a cache entry or a report.
    if (file.path.empty())
        return nullptr;
    auto found = cache.find(file.path);
    if (found != cache.end())
        return found->second;
    Sound* sound = load(file.path.c_str());
    if (!sound)
        FailedLoads::getInstance().report("sound", file.name);
    // The cache owns the sound from here on; callers only borrow the pointer.
    cache.emplace(file.path, sound);
    return sound;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerAudioBackend::openOrFallBack() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fallBackToSilence(SDL_GetError());
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_SIZE) != 0) {
        // Copied before the subsystem is shut down, since the message sits in a buffer that later
        // SDL calls can overwrite.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fallBackToSilence(reason);
    }
    // Decoders that fail to start show up later as files that cannot be decoded.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<AudioBackend>(new SdlMixerAudioBackend());
}

// One slot for each channel the mixer really allocated, starting at 0, which channelPlaying()
// treats as no effect.
SdlMixerAudioBackend::SdlMixerAudioBackend()
    : effectOnChannel_(static_cast<std::size_t>(Mix_AllocateChannels(MIXING_CHANNELS)), 0) {}

// Playback halts first so that no sound is freed while being mixed, and the sounds are freed while
// the mixer is still open. Failed loads left null entries, which the free functions ignore.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : chunks_)
        Mix_FreeChunk(entry.second);
    for (auto& entry : music_)
        Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudioBackend::loadMusic(const SoundFile& file) {
    return cachedLoad(music_, file, Mix_LoadMUS);
}

Mix_Chunk* SdlMixerAudioBackend::loadChunk(const SoundFile& file) {
    // The lambda is needed where Mix_LoadWAV is a macro and cannot be passed as a function.
    return cachedLoad(chunks_, file, [](const char* path) { return Mix_LoadWAV(path); });
}

void SdlMixerAudioBackend::preloadMusic(const SoundFile& file) {
    loadMusic(file);
}

void SdlMixerAudioBackend::playMusic(const SoundFile& file, bool loop) {
    // Halting before the load means that a file that fails leaves silence, not the previous track.
    Mix_HaltMusic();
    if (Mix_Music* music = loadMusic(file))
        Mix_PlayMusic(music, loop ? -1 : 1);
}

void SdlMixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
}

void SdlMixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    // A paused track still counts as playing for the mixer, so the pause is tested separately.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void SdlMixerAudioBackend::preloadEffect(const SoundFile& file) {
    loadChunk(file);
}

void SdlMixerAudioBackend::playEffect(const EffectPlayback& effect) {
    Mix_Chunk* chunk = loadChunk(effect.file);
    // A failed load and a full set of channels both end as -1 and drop the effect.
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return;
    // Level and panning go on before the start, so no sample plays at the channel's old setting.
    Mix_Volume(channel, mixerVolume(effect.gain));
    Mix_SetPanning(channel, panLevel(-effect.pan), panLevel(effect.pan));
    if (Mix_PlayChannel(channel, chunk, effect.loop ? -1 : 0) == channel)
        effectOnChannel_[static_cast<std::size_t>(channel)] = effect.id;
}

// Slots keep their id after the effect ends, so a match shows only which channel had it last and
// Mix_Playing() decides whether it still sounds. Id 0 is refused because it would match channels
// not used yet.
int SdlMixerAudioBackend::channelPlaying(unsigned int id) const {
    if (id == 0)
        return -1;
    auto found = std::find(effectOnChannel_.begin(), effectOnChannel_.end(), id);
    if (found == effectOnChannel_.end())
        return -1;
    const int channel = static_cast<int>(found - effectOnChannel_.begin());
    return Mix_Playing(channel) ? channel : -1;
}

void SdlMixerAudioBackend::stopEffect(unsigned int id) {
    const int channel = channelPlaying(id);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}

bool SdlMixerAudioBackend::isEffectPlaying(unsigned int id) const {
    return channelPlaying(id) >= 0;
}

}  // namespace engine
