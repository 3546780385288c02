/*
 * Plays the parsed script around each frame: beforeFrame() queues input and moves the clock,
 * afterFrame() writes pictures and dumps. isOutput() splits a frame's events between the two, so
 * an output line sees the finished frame even if it stands above that frame's input lines in the
 * file. Events are matched by exact frame number, so the caller has to pass each frame in turn.
 */
#include "ScriptPlayer.h"

#include "OffsetWallClock.h"
#include "PlatformInput.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneDump.h"

namespace {

using Verb = EventScript::Verb;

bool isOutput(Verb verb) {
    return verb == Verb::Screenshot || verb == Verb::Dump;
}

// For touch verbs only: whatever is not Down or Move comes out as Ended.
engine::Touch::Phase phaseOf(Verb verb) {
    if (verb == Verb::Down)
        return engine::Touch::Phase::Began;
    return verb == Verb::Move ? engine::Touch::Phase::Moved : engine::Touch::Phase::Ended;
}

}  // namespace

void ScriptPlayer::beforeFrame(uint64_t frame) {
    for (const EventScript::Event* event : eventsOf(frame)) {
        if (!isOutput(event->verb))
            play(*event);
    }
}

bool ScriptPlayer::afterFrame(uint64_t frame, std::string& error) {
    for (const EventScript::Event* event : eventsOf(frame)) {
        if (isOutput(event->verb) && !write(*event, error))
            return false;
    }
    return true;
}

bool ScriptPlayer::takesScreenshotAfter(uint64_t frame) const {
    for (const EventScript::Event* event : eventsOf(frame)) {
        if (event->verb == Verb::Screenshot)
            return true;
    }
    return false;
}

std::vector<int> ScriptPlayer::linesAfter(uint64_t lastFrame) const {
    std::vector<int> lines;
    for (const EventScript::Event& event : script_.events()) {
        // Merges neighbouring repeats: a lone tap past the end is a down and an up from one line,
        // reported once. A tap in the last frame is reported too, for its up one frame later.
        if (event.frame > lastFrame && (lines.empty() || lines.back() != event.line))
            lines.push_back(event.line);
    }
    return lines;
}

// The pointers lead into the script's own list, so they hold only while that list is unchanged.
std::vector<const EventScript::Event*> ScriptPlayer::eventsOf(uint64_t frame) const {
    std::vector<const EventScript::Event*> events;
    for (const EventScript::Event& event : script_.events()) {
        if (event.frame == frame)
            events.push_back(&event);
    }
    return events;
}

void ScriptPlayer::play(const EventScript::Event& event) {
    switch (event.verb) {
        case Verb::Down:
        case Verb::Move:
        case Verb::Up:
            input_.touchAtDesignPoint(phaseOf(event.verb),
                                      engine::Vec2(static_cast<float>(event.x), static_cast<float>(event.y)));
            break;
        case Verb::KeyBack:
            // Press and release go into the same frame, so the script leaves no key held down.
            input_.keyPressed(engine::EventListenerKeyboard::KEY_BACK, false);
            input_.keyReleased(engine::EventListenerKeyboard::KEY_BACK);
            break;
        case Verb::Accel:
            input_.acceleration(event.x, event.y, event.z);
            break;
        case Verb::Background:
            input_.enterBackground();
            break;
        case Verb::Foreground:
            input_.enterForeground();
            break;
        case Verb::Clock:
            // Acts at once, not through the queue: the clock has already moved when this frame's
            // input is delivered, even input from earlier lines.
            clock_.advance(event.seconds);
            break;
        case Verb::Screenshot:
        case Verb::Dump:
            break;
    }
}

bool ScriptPlayer::write(const EventScript::Event& event, std::string& error) {
    // Expects an output verb; anything but Dump is saved as a screenshot.
    bool written = event.verb == Verb::Dump ? engine::SceneDump::writeToFile(event.file)
                                            : renderer_.saveScreenshot(event.file);
    if (!written)
        error =
            script_.sourceName() + ":" + std::to_string(event.line) + ": cannot write '" + event.file + "'";
    return written;
}
