#pragma once

#include <map>
#include <string>

namespace TQSupports {

// The translated texts of the device's language: "jp.txt" for Japanese, "en.txt" for every
// other language, in the strings-file layout (one "key" = "value"; entry a line).
//
//   const char* title = TQSupports::TQLanguages::curLanguages()->valueForString("title");
//
// A key without a non-empty value looks up to itself. A missing or empty file leaves the table
// as it was. The one instance lives until the process ends. Game-loop thread only.
class TQLanguages {
public:
    static TQLanguages* curLanguages();
    virtual ~TQLanguages() = default;

    // Reads the device's language and loads its file.
    void initCurLanguage();
    // Forgets every entry and loads the file of the device's language now.
    void resetCurrentLanguage();
    // The stored value, or `key` itself (the same pointer) when there is none.
    const char* valueForString(const char* key) const;

    int getLanguage() const { return language; }

private:
    TQLanguages() = default;
    void load();
    void parse(const std::string& data);
    void storeEntry(const std::string& entry);

    int language = 0;
    std::map<std::string, std::string> entries;
};

}  // namespace TQSupports
