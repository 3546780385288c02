#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// One call the recording Java stand-in received. Strings in `arguments` are quoted, with every
// non-ASCII character written as \uXXXX: showNativeShareUI, (Ljava/lang/String;Ljava/lang/String;)V,
// "\u00e9", "/tmp/a.png".
struct RecordedJavaCall {
    std::string name;
    std::string descriptor;
    std::string arguments;

    // The recorder's lines: name, descriptor and arguments separated by tabs.
    static std::vector<RecordedJavaCall> parseLines(const std::string& lines);

    bool operator==(const RecordedJavaCall& other) const {
        return name == other.name && descriptor == other.descriptor && arguments == other.arguments;
    }
};

std::ostream& operator<<(std::ostream& out, const RecordedJavaCall& call);

}  // namespace testsupport
