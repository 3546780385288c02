/*
 * Gives tests filtered views of the process-wide log sink. The object keeps no lines itself: each
 * query reads the sink afresh, so results reflect what has been logged since the last clear().
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testsupport {

namespace {

// Keeps the matching lines in the order the sink lists them.
template <class Predicate>
std::vector<engine::LogLine> select(Predicate keep) {
    std::vector<engine::LogLine> selected;
    for (auto& line : engine::LogSink::instance().lines()) {
        if (keep(line))
            selected.push_back(std::move(line));
    }
    return selected;
}

}  // namespace

std::vector<engine::LogLine> LogCapture::lines() const {
    return engine::LogSink::instance().lines();
}

bool LogCapture::hasLine(const std::string& text) const {
    return countLines(text) > 0;
}

bool LogCapture::hasLineContaining(const std::string& part) const {
    return !linesContaining(part).empty();
}

// An empty `part` is found in every line and so selects them all.
std::vector<engine::LogLine> LogCapture::linesContaining(const std::string& part) const {
    return select([&](const engine::LogLine& line) { return line.text.find(part) != std::string::npos; });
}

// Compares the whole text, so "load" does not count a line "load done".
std::size_t LogCapture::countLines(const std::string& text) const {
    auto all = lines();
    return static_cast<std::size_t>(std::count_if(
        all.begin(), all.end(), [&](const engine::LogLine& line) { return line.text == text; }));
}

std::vector<engine::LogLine> LogCapture::engineDiagnostics() const {
    return select(isEngineDiagnostic);
}

// Takes whatever is not an engine diagnostic, Android lines included.
std::vector<engine::LogLine> LogCapture::gameLines() const {
    return select([](const engine::LogLine& line) { return !isEngineDiagnostic(line); });
}

std::vector<engine::LogLine> LogCapture::androidLines(const std::string& tag) const {
    return select([&](const engine::LogLine& line) { return line.isAndroid && line.tag == tag; });
}

// Empties the shared sink, so every other LogCapture loses its lines too.
void LogCapture::clear() {
    engine::LogSink::instance().clear();
}

// rfind() from position 0 can match only at the very start, so a prefix further into the text does
// not count.
bool LogCapture::isEngineDiagnostic(const engine::LogLine& line) {
    return !line.isAndroid && line.text.rfind(ENGINE_PREFIX, 0) == 0;
}

}  // namespace testsupport
