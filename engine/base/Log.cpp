/*
 * Turns printf-style calls into LogLine records and hands them to the shared LogSink. Both entry
 * points format through formatLine; androidLog also fills in a priority and a tag, while log
 * leaves those fields at their defaults.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/base/LogSink.h"

namespace engine {

namespace {

// glibc prints "(null)" for a null %s, which is what the game's lines expect.
std::string formatLine(const char* format, va_list args) {
    va_list copy;
    // Formatting uses up a va_list, so the measuring pass runs on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative result means formatting failed; the raw format string is then logged instead of
    // losing the line.
    if (needed < 0)
        return format;
    // The measured length excludes the terminator: "abc" measures 3 and needs 4 chars.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

}  // namespace

const char* logPriorityName(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose:
            return "V";
        case LogPriority::Debug:
            return "D";
        case LogPriority::Info:
            return "I";
        case LogPriority::Warn:
            return "W";
        case LogPriority::Error:
            return "E";
        case LogPriority::Fatal:
            return "F";
    }
    // Reached only by a value outside the listed priorities, such as a cast integer.
    return "?";
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line;
    line.text = formatLine(format, args);
    va_end(args);
    LogSink::instance().write(std::move(line));
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line;
    line.isAndroid = true;
    line.priority = priority;
    // A null tag is recorded as empty text.
    line.tag = tag ? tag : "";
    line.text = formatLine(format, args);
    va_end(args);
    LogSink::instance().write(std::move(line));
}

}  // namespace engine
