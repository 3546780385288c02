#pragma once

#include <string>

namespace testsupport {

// A folder for one test's files. A fresh one is made under the system's temporary folder and
// removed with everything in it when the owner goes; an adopted one (a relaunched process
// working on its parent's folder) is left for the parent.
class TempFolder {
public:
    static TempFolder createFresh();
    static TempFolder adopt(const std::string& path);

    TempFolder(TempFolder&& other) noexcept;
    TempFolder& operator=(TempFolder&&) = delete;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Ends with "/".
    const std::string& path() const { return path_; }
    // Creates `relative` (and its parents) below the folder; returns its path ending with "/".
    std::string subfolder(const std::string& relative) const;

private:
    TempFolder(std::string path, bool owned);

    std::string path_;
    bool owned_;
};

}  // namespace testsupport
