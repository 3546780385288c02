#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioBackend;

// Background music and sound effects, for the game loop.
//
//   auto* audio = AudioEngine::getInstance();
//   audio->setBackgroundMusicVolume(0.2f);            // holds for every later play
//   audio->playBackgroundMusic("game.mp3", true);     // always from the start
//   unsigned int shower = audio->playEffect("shower.mp3", true);
//   audio->stopEffect(shower);                        // unknown or finished ids do nothing
//
// Effect ids are unique and increasing, never 0 and never reused in a process, whatever the
// backend. A sound that cannot be found or decoded is silent but still gets an id, and its name
// is logged once, so game logic never branches on missing sounds. The engine never pauses or
// resumes audio by itself (not on background or foreground either).
//
// Ownership: a process-wide singleton that owns its backend. The host picks the backend with
// setBackend(); until then it is a RecordingAudioBackend, which is silent and keeps every call
// for tests to read. Game-loop thread only.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Replaces (and destroys) the current backend; null installs silence. The current music
    // volume is handed to the new backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    // Keeps the data loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    // Clamped to 0–1; 1 until set.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // Pan runs from -1 (left) to 1 (right); pitch 1 and gain 1 leave the sound as recorded.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine() = default;
    AudioBackend& backend();

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    unsigned int lastEffectId_ = 0;
};

}  // namespace engine
