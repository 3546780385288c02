#pragma once

#include <string>

namespace engine {

enum class Platform { Android, IPhone, IPad, Desktop };
enum class LanguageType {
    English,
    Chinese,
    Japanese,
    French,
    German,
    Spanish,
    Italian,
    Korean,
    Russian,
    Other
};

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The one application object. The game derives from it; the host creates it before launch
// and calls the lifecycle callbacks (the director's input phase delivers them).
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Android unless the host says otherwise.
    Platform getTargetPlatform() const { return platform_; }
    void setTargetPlatform(Platform platform) { platform_ = platform; }
    LanguageType getCurrentLanguage() const { return language_; }
    void setCurrentLanguage(LanguageType language) { language_ = language; }

private:
    Platform platform_ = Platform::Android;
    LanguageType language_ = LanguageType::English;
};

}  // namespace engine
