#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style engine log, callable from any thread. Each call writes one whole line to
// stderr and to the capture sink. Engine diagnostics start their text with "engine: ".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

enum class LogPriority { Verbose = 2, Debug, Info, Warn, Error, Fatal };

// Android-style log: priority, tag and text. Off Android it goes to stderr and the sink.
void androidLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

const char* logPriorityName(LogPriority priority);

}  // namespace engine
