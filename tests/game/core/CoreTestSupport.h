#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "support/TestHost.h"

// Helpers shared by the game's test programs; header-only, so each program carries its own.
namespace coretest {

// Launches the one game application the test created, as a platform start hook would: the
// game's application is not an engine application to its hosts, so it is found through the
// engine.
inline bool launchSalon(testsupport::TestHost& host) {
    return host.launch(*engine::Application::getInstance());
}

inline engine::RecordingAudioBackend& sounds() {
    return dynamic_cast<engine::RecordingAudioBackend&>(*engine::AudioEngine::getInstance()->getBackend());
}

// The frames at which a notification was posted.
class NotificationRecorder : public engine::Ref {
public:
    explicit NotificationRecorder(std::string name) : name_(std::move(name)) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, observer_selector(NotificationRecorder::onPosted), name_, nullptr);
    }
    ~NotificationRecorder() override {
        engine::NotificationCenter::getInstance()->removeObserver(this, name_);
    }

    void onPosted(engine::Ref*) { frames.push_back(engine::Director::getInstance()->getTotalFrames()); }

    std::vector<uint64_t> frames;

private:
    std::string name_;
};

}  // namespace coretest
