#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

// One logged line: the engine log has no priority or tag (isAndroid false).
struct LogLine {
    bool isAndroid = false;
    LogPriority priority = LogPriority::Info;
    std::string tag;
    std::string text;
};

// Where every log line goes besides stderr. Thread-safe. Tests read the captured lines;
// the desktop runner may mute stderr. Only the latest CAPACITY lines are kept, so a long
// session does not grow without bound.
class LogSink {
public:
    static constexpr std::size_t CAPACITY = 20000;

    static LogSink& instance();

    void write(LogLine line);
    // Oldest first.
    std::vector<LogLine> lines() const;
    void clear();
    void setEchoToStderr(bool echo);

private:
    LogSink() = default;
    mutable std::mutex mutex_;
    std::deque<LogLine> lines_;
    bool echo_ = true;
};

}  // namespace engine
