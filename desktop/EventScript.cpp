/*
 * Turns a text script into a list of input events ordered by frame. load() reads the file and
 * parse() goes through it line by line. parseLine() looks the verb up in kVerbs, checks the word
 * count and converts the arguments. The first bad line ends the parse with an error that gives
 * source, line number, reason and text. Events read before it stay in the script, so use the
 * script only after a true result.
 */
#include "EventScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Verb = EventScript::Verb;

// `arguments` counts the words after the verb, and `usage` is quoted in the error when they do not
// fit.
struct VerbShape {
    Verb verb;
    std::size_t arguments;
    const char* usage;
};

// "tap" is a down whose up follows one frame later.
const std::map<std::string, VerbShape> kVerbs = {
    {"tap", {Verb::Down, 2, "tap X Y"}},
    {"down", {Verb::Down, 2, "down X Y"}},
    {"move", {Verb::Move, 2, "move X Y"}},
    {"up", {Verb::Up, 2, "up X Y"}},
    {"key", {Verb::KeyBack, 1, "key back"}},
    {"accel", {Verb::Accel, 3, "accel X Y Z"}},
    {"background", {Verb::Background, 0, "background"}},
    {"foreground", {Verb::Foreground, 0, "foreground"}},
    {"clock", {Verb::Clock, 1, "clock +SECONDS"}},
    {"screenshot", {Verb::Screenshot, 1, "screenshot FILE"}},
    {"dump", {Verb::Dump, 1, "dump FILE"}},
};

// Splits on any run of whitespace, so tabs and the carriage return of a Windows line ending
// vanish. No word is ever empty, and a file name with a space in it would count as two words.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

template <class Integer>
bool parseInteger(const std::string& text, Integer& value) {
    // from_chars takes no leading space or plus sign and reports overflow. Checking that it
    // reached the end refuses "12a".
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool parseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The end check refuses "1.5x", and isfinite refuses "nan", "inf" and numbers too large for a
    // double.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

bool parseNumbers(const std::vector<std::string>& words, std::initializer_list<double*> values) {
    // Words 0 and 1 are the frame and the verb, so the numbers start at word 2. There is no bounds
    // check here: parseLine() has compared the count already.
    std::size_t index = 2;
    for (double* value : values) {
        if (!parseNumber(words[index++], *value))
            return false;
    }
    return true;
}

// Reads the words after the verb into `event`; their count was checked.
bool parseArguments(const std::vector<std::string>& words, EventScript::Event& event) {
    switch (event.verb) {
        case Verb::Down:
        case Verb::Move:
        case Verb::Up:
            return parseNumbers(words, {&event.x, &event.y});
        case Verb::Accel:
            return parseNumbers(words, {&event.x, &event.y, &event.z});
        case Verb::KeyBack:
            return words[2] == "back";
        case Verb::Clock:
            // "+90" gives 90 seconds. The plus is cut off first because from_chars would refuse
            // it, and "+-5" is refused as well.
            return words[2][0] == '+' && parseInteger(words[2].substr(1), event.seconds) &&
                   event.seconds >= 0;
        case Verb::Screenshot:
        case Verb::Dump:
            event.file = words[2];
            return true;
        case Verb::Background:
        case Verb::Foreground:
            return true;
    }
    return false;
}

bool isSkipped(const std::vector<std::string>& words) {
    // The empty test must come first, since front() needs a word.
    return words.empty() || words.front()[0] == '#';
}

}  // namespace

bool EventScript::load(const std::string& path, EventScript& script, std::string& error) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On some systems a directory can be opened as a stream, so the path must also be a regular
    // file. The error_code overload reports a failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ignored) || !file) {
        error = "cannot read the event file '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, script, error);
}

bool EventScript::parse(const std::string& text, const std::string& sourceName, EventScript& script,
                        std::string& error) {
    script.sourceName_ = sourceName;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number in an error matches the line an
        // editor shows.
        ++number;
        std::vector<std::string> words = splitWords(line);
        if (isSkipped(words))
            continue;
        std::string reason;
        if (!script.parseLine(words, number, reason)) {
            // getline leaves the carriage return of a Windows line ending in place, and it would
            // end up inside the quoted text.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            error = sourceName + ":" + std::to_string(number) + ": " + reason + ": \"" + line + "\"";
            return false;
        }
    }
    script.sortByFrame();
    return true;
}

bool EventScript::parseLine(const std::vector<std::string>& words, int line, std::string& error) {
    Event event;
    event.line = line;
    if (!parseInteger(words[0], event.frame) || event.frame == 0) {
        error = "a line starts with its frame number, 1 or more";
        return false;
    }
    // The size is tested before words[1] is read. A line with a frame alone takes the same path as
    // an unknown verb, with its own message.
    auto shape = words.size() < 2 ? kVerbs.end() : kVerbs.find(words[1]);
    if (shape == kVerbs.end()) {
        error = words.size() < 2 ? "the frame number is not followed by a verb"
                                 : "unknown verb '" + words[1] + "'";
        return false;
    }
    event.verb = shape->second.verb;
    // The count is compared first because parseArguments() indexes the words unchecked. "3 move
    // 10" has three words where move needs 2 + 2, so it is refused.
    if (words.size() != 2 + shape->second.arguments || !parseArguments(words, event)) {
        error = std::string("expected 'FRAME ") + shape->second.usage + "'";
        return false;
    }
    events_.push_back(event);
    // tap and down share Verb::Down, so only the word itself tells them apart. "5 tap 10 20"
    // becomes a Down in frame 5 and an Up in frame 6.
    if (words[1] == "tap")
        appendRelease(event);
    return true;
}

// Works on its own copy, so the release keeps the position and script line of its press.
void EventScript::appendRelease(Event press) {
    press.verb = Verb::Up;
    ++press.frame;
    events_.push_back(press);
}

void EventScript::sortByFrame() {
    // Lines may come in any frame order, and the stable sort keeps events of one frame in the
    // order they were added. After "5 tap 1 1" and then "6 down 2 2", the tap's Up in frame 6
    // still precedes the new Down, so the finger lifts before it presses again.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
}
