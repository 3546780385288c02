#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace configtest {

// Every regular file below `folder` with its bytes, to tell what a step wrote anywhere.
inline std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        files[item.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A one-entry promotion list whose picture lives at `imageURL`.
inline std::string singleEntryList(const std::string& imageURL) {
    return R"([{"id": 4, "name": "Pictured", "bundleId": "com.example.pictured", "imageURL": ")" + imageURL +
           "\"}]";
}

}  // namespace configtest
