#pragma once

#include <string>
#include <vector>

#include "engine/base/LogSink.h"

namespace testsupport {

// Reads the lines both logs (the engine log and the Android-style log) wrote to the capture
// sink. Engine diagnostics are the lines whose text starts with "engine: "; every other line
// is the game's.
class LogCapture {
public:
    static constexpr const char* ENGINE_PREFIX = "engine: ";

    std::vector<engine::LogLine> lines() const;
    // Exact text of a line, without the Android-style priority and tag.
    bool hasLine(const std::string& text) const;
    bool hasLineContaining(const std::string& part) const;
    std::vector<engine::LogLine> linesContaining(const std::string& part) const;
    std::size_t countLines(const std::string& text) const;

    std::vector<engine::LogLine> engineDiagnostics() const;
    std::vector<engine::LogLine> gameLines() const;
    // Android-style lines with this tag.
    std::vector<engine::LogLine> androidLines(const std::string& tag) const;

    void clear();

    static bool isEngineDiagnostic(const engine::LogLine& line);
};

}  // namespace testsupport
