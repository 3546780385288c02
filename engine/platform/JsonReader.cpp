#include "engine/platform/JsonReader.h"

#include <rapidjson/error/en.h>

namespace engine {

bool JsonReader::parse(const char* data, std::size_t length, rapidjson::Document& out, std::string* error) {
    out.Parse<rapidjson::kParseIterativeFlag>(data ? data : "", data ? length : 0);
    if (!out.HasParseError())
        return true;
    if (error) {
        *error = std::string(rapidjson::GetParseError_En(out.GetParseError())) + " at offset " +
                 std::to_string(out.GetErrorOffset());
    }
    return false;
}

}  // namespace engine
