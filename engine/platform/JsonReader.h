#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <string>

namespace engine {

// Parses a whole JSON body by its length, iteratively (no recursion, so deeply nested
// remote input cannot exhaust the stack).
//
//   rapidjson::Document document;
//   std::string error;
//   if (!JsonReader::parse(body.data(), body.size(), document, &error)) log("...%s", error.c_str());
class JsonReader {
public:
    // False when the text is not exactly one JSON value; `error` (optional) says why.
    static bool parse(const char* data, std::size_t length, rapidjson::Document& out, std::string* error);
    static bool parse(const std::string& text, rapidjson::Document& out, std::string* error) {
        return parse(text.data(), text.size(), out, error);
    }

    JsonReader() = delete;
};

}  // namespace engine
