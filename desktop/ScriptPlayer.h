#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EventScript.h"

namespace engine {
class SdlRenderer;
}
class OffsetWallClock;
class PlatformInput;

// Plays an event script into the frames: a frame's input is queued just before the frame
// runs (so its input phase gets it) and its screenshots and dumps are written just after
// it was drawn.
//
//   player.beforeFrame(frame);
//   director->mainLoop(dt);
//   if (!player.afterFrame(frame, error)) fail(error);
class ScriptPlayer {
public:
    // Everything given must outlive the player.
    ScriptPlayer(const EventScript& script, PlatformInput& input, OffsetWallClock& clock,
                 engine::SdlRenderer& renderer)
        : script_(script), input_(input), clock_(clock), renderer_(renderer) {}

    void beforeFrame(uint64_t frame);
    // False, with the line that failed in `error`, when a file cannot be written.
    bool afterFrame(uint64_t frame, std::string& error);
    // Whether afterFrame(frame) saves a screenshot, so the frame must be drawn.
    bool takesScreenshotAfter(uint64_t frame) const;
    // The lines of events a run of `lastFrame` frames never reaches.
    std::vector<int> linesAfter(uint64_t lastFrame) const;

private:
    std::vector<const EventScript::Event*> eventsOf(uint64_t frame) const;
    void play(const EventScript::Event& event);
    bool write(const EventScript::Event& event, std::string& error);

    const EventScript& script_;
    PlatformInput& input_;
    OffsetWallClock& clock_;
    engine::SdlRenderer& renderer_;
};
