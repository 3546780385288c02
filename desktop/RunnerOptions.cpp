/*
 * Walks the arguments once, left to right, storing each result straight into the options. Two
 * tables map names to members: flags become true and texts are assigned, while --frame, --frames
 * and --seed have parsers of their own. parse() settles the form of an argument and applyValue()
 * its value. The first bad argument stops the walk, and what came before it stays stored.
 */
#include "RunnerOptions.h"

#include <charconv>
#include <map>

#include "TrialScenes.h"

namespace {

// Pointers to members, applied to the options being filled. A new flag needs its field, a row here
// and its text in usage().
const std::map<std::string, bool RunnerOptions::*> kFlags = {
    {"--help", &RunnerOptions::help},        {"--headless", &RunnerOptions::headless},
    {"--no-jvm", &RunnerOptions::noJvm},     {"--draw-every-frame", &RunnerOptions::drawEveryFrame},
    {"--no-video", &RunnerOptions::noVideo}, {"--decline-exit", &RunnerOptions::declineExit},
};

// A row here also makes the name a valued option, through isValued().
const std::map<std::string, std::string RunnerOptions::*> kTexts = {
    {"--assets", &RunnerOptions::assets},
    {"--writable", &RunnerOptions::writable},
    {"--screenshot", &RunnerOptions::screenshot},
    {"--events", &RunnerOptions::events},
    {"--dump-scene", &RunnerOptions::dumpScene},
    {"--java-log", &RunnerOptions::javaLog},
    {"--config-base", &RunnerOptions::configBase},
    {"--promo-base", &RunnerOptions::promoBase},
    {"--scene", &RunnerOptions::scene},
};

// The three names spelled out are those applyValue() handles before it turns to kTexts; the two
// lists must agree.
bool isValued(const std::string& name) {
    return kTexts.count(name) || name == "--frame" || name == "--frames" || name == "--seed";
}

bool parseUnsigned(const std::string& text, uint64_t& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be digits: "12x" stops short of the end, "-1" and "+1" do not start
    // with a digit, and a number beyond 64 bits sets the error code.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool parseDimension(const std::string& text, int& value) {
    uint64_t parsed = 0;
    // The upper bound is tested before the cast, so the value fits an int.
    if (!parseUnsigned(text, parsed) || parsed == 0 || parsed > 16384)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool parseCount(const std::string& name, const std::string& text, std::optional<uint64_t>& count,
                std::string& error) {
    uint64_t value = 0;
    // --seed 0 is accepted but --frames 0 is not, because the runner takes a limit of 0 as no
    // limit.
    bool positive = name == "--frames";
    if (!parseUnsigned(text, value) || (positive && value == 0)) {
        error = name + " wants a " + (positive ? "positive" : "non-negative") + " whole number, not '" +
                text + "'";
        return false;
    }
    count = value;
    return true;
}

}  // namespace

bool RunnerOptions::parse(const std::vector<std::string>& arguments, RunnerOptions& options,
                          std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        // Only the first '=' splits: "--events=a=b.txt" gives the name "--events" and the value
        // "a=b.txt". An argument that does not start with "--" is never split.
        std::size_t equals = name.find('=');
        bool inlineValue = name.rfind("--", 0) == 0 && equals != std::string::npos;
        std::string value = inlineValue ? name.substr(equals + 1) : "";
        if (inlineValue)
            name.resize(equals);

        // A flag written with a value, such as --headless=1, falls through to the "takes no value"
        // error.
        if (kFlags.count(name) && !inlineValue) {
            options.*kFlags.at(name) = true;
            continue;
        }
        if (!isValued(name)) {
            error = kFlags.count(name) ? name + " takes no value" : "unknown option '" + arguments[i] + "'";
            return false;
        }
        if (!inlineValue && i + 1 == arguments.size()) {
            error = name + " needs a value";
            return false;
        }
        // Without an inline value the next argument is consumed whatever it looks like: after
        // --assets, even "--headless" is taken as the folder.
        if (!options.applyValue(name, inlineValue ? value : arguments[++i], error))
            return false;
    }
    return true;
}

bool RunnerOptions::applyValue(const std::string& name, const std::string& value, std::string& error) {
    // These three come before the test for empty text, since their parsers refuse an empty value
    // with a message of their own.
    if (name == "--frame")
        return applyFrameSize(value, error);
    if (name == "--frames")
        return parseCount(name, value, frames, error);
    if (name == "--seed")
        return parseCount(name, value, seed, error);
    // The runner reads an empty text as "option not given", so an explicit empty value is refused.
    if (value.empty()) {
        error = name + " needs a non-empty value";
        return false;
    }
    // Checked while parsing, so a mistyped scene name is reported before anything is started.
    if (name == "--scene" && !TrialScenes::has(value)) {
        error = "--scene names no trial scene: '" + value + "' (one of " + TrialScenes::names() + ")";
        return false;
    }
    // at() finds its row: parse() lets through only valued names, and those outside the table have
    // returned above.
    this->*kTexts.at(name) = value;
    return true;
}

bool RunnerOptions::applyFrameSize(const std::string& value, std::string& error) {
    std::size_t x = value.find('x');
    // "720x1280" splits at index 3 into 720 and 1280. "720x1280x2" fails, as its second half is
    // not all digits. The width is stored before the height is looked at, so it may have changed
    // even when this returns false.
    if (x == std::string::npos || !parseDimension(value.substr(0, x), frameWidth) ||
        !parseDimension(value.substr(x + 1), frameHeight)) {
        error = "--frame wants WIDTHxHEIGHT in pixels (for example 720x1280), not '" + value + "'";
        return false;
    }
    return true;
}

std::string RunnerOptions::usage() {
    // The default numbers are typed out here and must be changed together with
    // DEFAULT_FRAME_WIDTH, DEFAULT_FRAME_HEIGHT and Runner::HEADLESS_DEFAULT_FRAMES.
    return "usage: salon [options]\n"
           "  --headless          draw off-screen, each frame exactly 1/60 s, as fast as possible\n"
           "                      (the mode when there is no display); only the frames shown\n"
           "                      (screenshots) are drawn\n"
           "  --draw-every-frame  headless, draw every frame all the same, as a window does\n"
           "  --frame WxH         the device frame in pixels (default 720x1280)\n"
           "  --frames N          stop after N frames (headless default: 600)\n"
           "  --assets DIR        the asset folder (default: the repository's assets/)\n"
           "  --writable DIR      the writable folder (key-value store, saved pictures)\n"
           "  --seed N            seed the random sources\n"
           "  --screenshot FILE   save the last frame as a PNG at the frame size\n"
           "  --events FILE       replay scripted input, one 'FRAME VERB ARGS' a line\n"
           "  --dump-scene FILE   write the scene trees after the last frame\n"
           "  --java-log FILE     where the Java stand-in logs the calls it gets\n"
           "  --no-jvm            run without the Java side (bridge calls answer their defaults)\n"
           "  --no-video          the Java side has no rewarded video ready, so lock tips offer\n"
           "                      their mini game\n"
           "  --decline-exit      the Java side declines the exit dialog, so the back key does\n"
           "                      not end the run\n"
           "  --config-base URL   where the remote configuration documents are fetched from\n"
           "  --promo-base URL    where the promotion lists are fetched from\n"
           "  --scene NAME        open a developer trial scene (its class name) in place of the title\n"
           "  --help              this text\n"
           "In a window: the mouse is a finger, Esc or Backspace the back key, the arrow keys\n"
           "tilt, Space shakes and F12 saves a screenshot in the current folder.\n";
}
