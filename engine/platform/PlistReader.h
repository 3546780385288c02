#pragma once

#include <string>

namespace engine {

class Dictionary;

// Reads XML property lists (dict, array, string, integer, real, true, false) into engine
// dictionaries, arrays, strings and boxed bools, integers and doubles. Dictionaries keep the
// file's key order. Results are autoreleased; null on failure, with an "engine: " line.
//
//   Dictionary* states = PlistReader::readFile("StateChange.plist");
//   Dictionary* idle = states ? states->objectForKeyAs<Dictionary>("idle") : nullptr;
//   Bool* loop = idle ? idle->objectForKeyAs<Bool>("loop") : nullptr;
class PlistReader {
public:
    // Through the file utilities' search paths; a missing or malformed file is recorded
    // as a failed load.
    static Dictionary* readFile(const std::string& name);
    // The top-level element must be a dict, bare or inside <plist>.
    static Dictionary* parse(const std::string& text);

    PlistReader() = delete;
};

}  // namespace engine
