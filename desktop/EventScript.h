#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Scripted input for the runner, one event a line: `FRAME VERB ARGS`, coordinates in design
// points with y up. Blank lines and lines starting with '#' are skipped.
//
//   12 tap 320 200          finger down in frame 12, up in frame 13
//   30 down 100 100         also: move X Y, up X Y
//   40 key back
//   50 accel 0.2 -0.1 -1    in g
//   60 background           also: foreground
//   70 clock +3600          moves the wall clock on
//   80 screenshot a.png     after frame 80 is drawn; also: dump FILE
//
//   EventScript script;
//   std::string error;
//   if (!EventScript::parse(text, "events.txt", script, error)) { ... }   // "events.txt:3: ..."
//
// Frames start at 1 (frame 0 is the launch). The events come out ordered by frame, lines of
// one frame in file order; a tap becomes a down and, one frame later, an up.
class EventScript {
public:
    enum class Verb { Down, Move, Up, KeyBack, Accel, Background, Foreground, Clock, Screenshot, Dump };

    struct Event {
        uint64_t frame = 0;
        Verb verb = Verb::Down;
        // Touches: x, y. Accel: x, y, z.
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        int64_t seconds = 0;
        std::string file;
        int line = 0;
    };

    // False at the first bad line, with `error` naming the source, the line number and its text.
    static bool parse(const std::string& text, const std::string& sourceName, EventScript& script,
                      std::string& error);
    static bool load(const std::string& path, EventScript& script, std::string& error);

    const std::vector<Event>& events() const { return events_; }
    // The name given to parse(), for messages about a line.
    const std::string& sourceName() const { return sourceName_; }

private:
    // Appends the line's events; false with the reason in `error`.
    bool parseLine(const std::vector<std::string>& words, int line, std::string& error);
    void appendRelease(Event press);
    void sortByFrame();

    std::string sourceName_;
    std::vector<Event> events_;
};
