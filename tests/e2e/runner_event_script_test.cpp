/*
 * Tests the text format of the runner's event scripts: what a line turns into, how events are
 * ordered and which message a bad line gives. The good and the bad lines are tables, so a new case
 * is a new row. Expected events are built with event, withSeconds and withFile and compared by
 * expectSame, while bad rows call EventScript::parse directly to get at the error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventScript.h"

namespace {

using Verb = EventScript::Verb;

struct GoodLine {
    const char* text;
    EventScript::Event expected;
};

// Fields that a verb does not use keep their defaults, so the comparison also catches a parser
// that fills in too much. The line is fixed at 1 because the scripts compared with these events
// have their one event line first.
EventScript::Event event(uint64_t frame, Verb verb, double x = 0, double y = 0, double z = 0) {
    EventScript::Event e;
    e.frame = frame;
    e.verb = verb;
    e.x = x;
    e.y = y;
    e.z = z;
    e.line = 1;
    return e;
}

EventScript::Event withSeconds(EventScript::Event e, int64_t seconds) {
    e.seconds = seconds;
    return e;
}

EventScript::Event withFile(EventScript::Event e, const char* file) {
    e.file = file;
    return e;
}

void expectSame(const EventScript::Event& actual, const EventScript::Event& expected) {
    EXPECT_EQ(actual.frame, expected.frame);
    EXPECT_EQ(actual.verb, expected.verb);
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
    EXPECT_DOUBLE_EQ(actual.z, expected.z);
    EXPECT_EQ(actual.seconds, expected.seconds);
    EXPECT_EQ(actual.file, expected.file);
    EXPECT_EQ(actual.line, expected.line);
}

// A parse failure is recorded but does not stop the caller, which gets the script as it stands.
// Callers therefore check the number of events before they index into them.
EventScript parsed(const std::string& text) {
    EventScript script;
    std::string error;
    EXPECT_TRUE(EventScript::parse(text, "events.txt", script, error)) << error;
    return script;
}

TEST(RunnerEventScript, ReadsEveryVerb) {
    // Besides the verbs, the rows fix the number and spacing rules: 1e2 reads as 100, tabs and
    // repeated spaces separate fields, leading and trailing blanks are dropped, and a carriage
    // return at the end is ignored.
    const std::vector<GoodLine> lines = {
        {"3 down 10 20.5", event(3, Verb::Down, 10, 20.5)},
        {"4 move -1.25 1e2", event(4, Verb::Move, -1.25, 100)},
        {"5 up 0 0", event(5, Verb::Up)},
        {"6 key back", event(6, Verb::KeyBack)},
        {"7 accel 0.5 -2 -1", event(7, Verb::Accel, 0.5, -2, -1)},
        {"8 background", event(8, Verb::Background)},
        {"9 foreground", event(9, Verb::Foreground)},
        {"10 clock +3600", withSeconds(event(10, Verb::Clock), 3600)},
        {"11 screenshot shots/a.png", withFile(event(11, Verb::Screenshot), "shots/a.png")},
        {"12 dump after-tap.txt", withFile(event(12, Verb::Dump), "after-tap.txt")},
        {"  13\tdown   1  2  ", event(13, Verb::Down, 1, 2)},
        {"14 up 3 4\r", event(14, Verb::Up, 3, 4)},
    };
    for (const GoodLine& line : lines) {
        SCOPED_TRACE(line.text);
        EventScript script = parsed(line.text);
        ASSERT_EQ(script.events().size(), 1u);
        expectSame(script.events()[0], line.expected);
    }
}

TEST(RunnerEventScript, TapIsADownAndAnUpInTheNextFrame) {
    EventScript script = parsed("20 tap 580 60\n");

    ASSERT_EQ(script.events().size(), 2u);
    expectSame(script.events()[0], event(20, Verb::Down, 580, 60));
    expectSame(script.events()[1], event(21, Verb::Up, 580, 60));
}

TEST(RunnerEventScript, SkipsCommentsAndBlankLinesAndOrdersByFrameKeepingFileOrderWithinAFrame) {
    EventScript script = parsed(
        "# a comment\n"
        "\n"
        "30 key back\n"
        "   # an indented comment\n"
        "10 dump first.txt\n"
        "10 tap 1 2\n"
        "11 dump second.txt\n");

    std::vector<std::pair<uint64_t, int>> frameAndLine;
    for (const EventScript::Event& e : script.events())
        frameAndLine.emplace_back(e.frame, e.line);
    EXPECT_EQ(frameAndLine,
              (std::vector<std::pair<uint64_t, int>>{{10, 5}, {10, 6}, {11, 6}, {11, 7}, {30, 3}}));
}

struct BadScript {
    const char* text;
    // Matched as the start of the message, so a row may leave out the quoted line that follows.
    const char* expectedError;
};

TEST(RunnerEventScript, NamesTheFirstBadLineAndWhatIsWrongWithIt) {
    // Numbers must be finite, so nan and 1e999, which is too large for a double, are refused. A
    // clock value needs a plus sign and whole digits, which rules out 60, +-60 and +1.5. Frames
    // start at 1. A # opens a comment at the start of a line, but after a frame number it is read
    // as a verb.
    const std::vector<BadScript> scripts = {
        {"10 jump 1 2", "events.txt:1: unknown verb 'jump': \"10 jump 1 2\""},
        {"# ok\n10 tap 1\n", "events.txt:2: expected 'FRAME tap X Y': \"10 tap 1\""},
        {"10 tap 1 2 3", "events.txt:1: expected 'FRAME tap X Y'"},
        {"10 tap one 2", "events.txt:1: expected 'FRAME tap X Y'"},
        {"10 move 1 nan", "events.txt:1: expected 'FRAME move X Y'"},
        {"10 down 1 1e999", "events.txt:1: expected 'FRAME down X Y'"},
        {"10 key menu", "events.txt:1: expected 'FRAME key back'"},
        {"10 key", "events.txt:1: expected 'FRAME key back'"},
        {"10 accel 1 2", "events.txt:1: expected 'FRAME accel X Y Z'"},
        {"10 background now", "events.txt:1: expected 'FRAME background'"},
        {"10 clock 60", "events.txt:1: expected 'FRAME clock +SECONDS'"},
        {"10 clock +-60", "events.txt:1: expected 'FRAME clock +SECONDS'"},
        {"10 clock +1.5", "events.txt:1: expected 'FRAME clock +SECONDS'"},
        {"10 screenshot", "events.txt:1: expected 'FRAME screenshot FILE'"},
        {"10 dump a b", "events.txt:1: expected 'FRAME dump FILE'"},
        {"0 key back", "events.txt:1: a line starts with its frame number, 1 or more"},
        {"-3 key back", "events.txt:1: a line starts with its frame number"},
        {"tap 1 2", "events.txt:1: a line starts with its frame number"},
        {"1.5 key back", "events.txt:1: a line starts with its frame number"},
        {"\n\n12\r\n", "events.txt:3: the frame number is not followed by a verb: \"12\""},
        {"12 # not a comment", "events.txt:1: unknown verb '#'"},
    };
    for (const BadScript& bad : scripts) {
        SCOPED_TRACE(bad.text);
        EventScript script;
        std::string error;
        EXPECT_FALSE(EventScript::parse(bad.text, "events.txt", script, error));
        // rfind with position 0 can match at the very start and nowhere else, so a result of 0
        // means that the message begins with the expected text.
        EXPECT_EQ(error.rfind(bad.expectedError, 0), 0u) << error;
    }
}

TEST(RunnerEventScript, AMissingFileIsAnError) {
    EventScript script;
    std::string error;

    EXPECT_FALSE(EventScript::load("/nonexistent/events.txt", script, error));
    EXPECT_EQ(error, "cannot read the event file '/nonexistent/events.txt'");
}

}  // namespace
