/*
 * Loads a table of translated strings for the device's language and looks texts up in it. load
 * picks the file, parse cuts it into entries and storeEntry files each under its key. A failed
 * lookup gives back the key, so a missing file or entry shows the key itself instead of an error.
 */
#include "sceneframework/TQLanguages.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/platform/FileUtils.h"

namespace TQSupports {

namespace {

constexpr const char* kJapaneseFile = "jp.txt";
constexpr const char* kOtherLanguagesFile = "en.txt";
constexpr char kQuote = '"';
constexpr char kEntryEnd = ';';

engine::LanguageType deviceLanguage() {
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        engine::log("TQLanguages: no application object; taking English");
        return engine::LanguageType::English;
    }
    return app->getCurrentLanguage();
}

// The stretches between quote signs, empty ones dropped.
std::vector<std::string> stretchesBetweenQuotes(const std::string& entry) {
    std::vector<std::string> stretches;
    std::string::size_type start = 0;
    // The test allows start == size, where only an empty stretch is left, which is dropped. The
    // entry OK" = "Yes" gives three stretches: OK, the equals sign with its spaces, and Yes.
    while (start <= entry.size()) {
        std::string::size_type quote = entry.find(kQuote, start);
        if (quote == std::string::npos)
            quote = entry.size();
        if (quote > start)
            stretches.push_back(entry.substr(start, quote - start));
        start = quote + 1;
    }
    return stretches;
}

}  // namespace

TQLanguages* TQLanguages::curLanguages() {
    static TQLanguages* instance = [] {
        auto* languages = new TQLanguages();
        languages->initCurLanguage();
        return languages;
    }();
    return instance;
}

void TQLanguages::initCurLanguage() {
    load();
}

void TQLanguages::resetCurrentLanguage() {
    // load only adds or overwrites, so without this the old language's extra keys would remain; it
    // also invalidates table pointers that valueForString returned earlier.
    entries.clear();
    load();
}

const char* TQLanguages::valueForString(const char* key) const {
    if (!key) {
        engine::log("TQLanguages: looked up a null key");
        return key;
    }
    auto found = entries.find(key);
    return found != entries.end() && !found->second.empty() ? found->second.c_str() : key;
}

void TQLanguages::load() {
    const engine::LanguageType device = deviceLanguage();
    language = static_cast<int>(device);
    // Every language but Japanese reads en.txt, though the language field keeps the device's own
    // value.
    const char* file = device == engine::LanguageType::Japanese ? kJapaneseFile : kOtherLanguagesFile;
    const std::string data = engine::FileUtils::getInstance()->getStringFromFile(file);
    if (data.empty())
        return;
    parse(data);
}

// Each entry runs from the quote sign opening its key up to the next semicolon; whatever lies
// between entries is skipped.
void TQLanguages::parse(const std::string& data) {
    std::string::size_type position = 0;
    while (position < data.size()) {
        const std::string::size_type opening = data.find(kQuote, position);
        if (opening == std::string::npos)
            return;
        const std::string::size_type begin = opening + 1;
        // A semicolon inside a value ends the entry too: "A" = "x;y"; stores x for A. The last
        // entry may lack its semicolon.
        std::string::size_type end = data.find(kEntryEnd, begin);
        if (end == std::string::npos)
            end = data.size();
        if (end > begin)
            storeEntry(data.substr(begin, end - begin));
        position = end + 1;
    }
}

void TQLanguages::storeEntry(const std::string& entry) {
    // "A" = ""; yields only two stretches and is not stored, so a lookup gives the key; of two
    // entries with one key, the later wins.
    const std::vector<std::string> stretches = stretchesBetweenQuotes(entry);
    // The key, the text between key and value, the value.
    if (stretches.size() >= 3)
        entries[stretches[0]] = stretches[2];
}

}  // namespace TQSupports
