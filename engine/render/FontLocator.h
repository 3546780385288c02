#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

// An installed font file, found through fontconfig by family name.
struct FontFace {
    std::string path;  // "" when the family is not installed
    int index = 0;     // face index inside a font collection
    bool found() const { return !path.empty(); }
};

// Installed fonts by family name. fontconfig always answers with its nearest match, so the
// match is accepted only when it carries the family asked for; anything else counts as
// missing and is reported once, naming the Debian package that brings the family.
//
//   FontFace face = FontLocator::getInstance().find(FontLocator::kStandInFamily,
//                                                   FontLocator::kStandInPackage);
//   if (face.found()) TTF_OpenFontIndex(face.path.c_str(), 24, face.index);
//
// A process-wide singleton, never destroyed; answers are kept. Safe on any thread.
class FontLocator {
public:
    // What draws a label whose own font cannot be loaded, and the placeholders' names.
    static constexpr const char* kStandInFamily = "DejaVu Sans";
    static constexpr const char* kStandInPackage = "fonts-dejavu-core";
    // What every system-font name maps to: it covers Chinese.
    static constexpr const char* kSystemFamily = "WenQuanYi Micro Hei";
    static constexpr const char* kSystemPackage = "fonts-wqy-microhei";

    static FontLocator& getInstance();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    FontFace find(const std::string& family, const std::string& package);
    FontFace standIn() { return find(kStandInFamily, kStandInPackage); }
    FontFace systemFont() { return find(kSystemFamily, kSystemPackage); }

private:
    FontLocator() = default;
    ~FontLocator() = delete;
    static FontFace match(const std::string& family);

    std::mutex mutex_;
    std::map<std::string, FontFace> found_;
};

}  // namespace engine
