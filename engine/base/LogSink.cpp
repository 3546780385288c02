/*
 * Keeps recent log lines in memory and echoes each to stderr on request, with one mutex guarding
 * both the buffer and the echo switch.
 */
#include "engine/base/LogSink.h"

#include <cstdio>

namespace engine {

LogSink& LogSink::instance() {
    static LogSink* sink = new LogSink();  // outlives every static that may log at exit
    return *sink;
}

void LogSink::write(LogLine line) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (echo_) {
        if (line.isAndroid) {
            std::fprintf(stderr, "%s/%s: %s\n", logPriorityName(line.priority), line.tag.c_str(),
                         line.text.c_str());
        } else {
            std::fprintf(stderr, "%s\n", line.text.c_str());
        }
    }
    if (lines_.size() == CAPACITY)
        lines_.pop_front();
    lines_.push_back(std::move(line));
}

std::vector<LogLine> LogSink::lines() const {
    // The copy is taken under the lock, so the caller can walk it while other threads log.
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<LogLine>(lines_.begin(), lines_.end());
}

void LogSink::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

void LogSink::setEchoToStderr(bool echo) {
    std::lock_guard<std::mutex> lock(mutex_);
    echo_ = echo;
}

}  // namespace engine
