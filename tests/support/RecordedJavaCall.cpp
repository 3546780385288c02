/*
 * Turns the recorder's tab-separated text into call records and prints them in a readable form.
 */
#include "support/RecordedJavaCall.h"

#include <sstream>

namespace testsupport {

std::vector<RecordedJavaCall> RecordedJavaCall::parseLines(const std::string& lines) {
    std::vector<RecordedJavaCall> calls;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t first = line.find('\t');
        std::size_t second = line.find('\t', first + 1);
        // Skips lines with fewer than two tabs, blank ones included.
        if (first == std::string::npos || second == std::string::npos)
            continue;
        // Only the first two tabs split the line; later ones stay in the arguments.
        calls.push_back(
            {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return calls;
}

std::ostream& operator<<(std::ostream& out, const RecordedJavaCall& call) {
    return out << call.name << call.descriptor << " (" << call.arguments << ")";
}

}  // namespace testsupport
