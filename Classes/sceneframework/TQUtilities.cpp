#include "sceneframework/TQUtilities.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Application.h"
#include "engine/core/Configuration.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "spritekit/KVImageLabelSpriteFormated.h"

namespace {

constexpr float kNarrowIPhoneWidth = 320.0f;

engine::Director* director() {
    return engine::Director::getInstance();
}

float viewFrameWidth() {
    engine::GLView* view = director()->getGLView();
    return view ? view->getFrameSize().width : 0.0f;
}

}  // namespace

// Without an application object nothing is known of the device: take the Android answers.
engine::Platform TQUtilities::targetPlatform() {
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        engine::log("TQUtilities: no application object; taking the device for Android");
        return engine::Platform::Android;
    }
    return app->getTargetPlatform();
}

float TQUtilities::calculateFillScaleTimes(const engine::Size& size) {
    if (!(size.width > 0.0f && size.height > 0.0f)) {
        engine::log("TQUtilities: cannot cover the window with a %g x %g picture; scale 1",
                    static_cast<double>(size.width), static_cast<double>(size.height));
        return 1.0f;
    }
    engine::Size window = director()->getWinSize();
    float byWidth = window.width / size.width;
    float byHeight = window.height / size.height;
    return byWidth > byHeight ? byWidth : byHeight;
}

engine::Vec2 TQUtilities::getPointInParentNode(engine::Touch* touch, engine::Node* node) {
    if (!touch || !node) {
        engine::androidLog(engine::LogPriority::Error, "TQUtilities", "%s: %s: %d: no touch or node",
                           __FILE__, __func__, __LINE__);
        return engine::Vec2::ZERO;
    }
    return node->convertToNodeSpace(director()->convertToGL(touch->getLocationInView()));
}

bool TQUtilities::isShowHighRetinaImages() {
    switch (targetPlatform()) {
        case engine::Platform::Android:
            return false;
        case engine::Platform::IPhone:
            return viewFrameWidth() > kNarrowIPhoneWidth;
        default:
            return true;
    }
}

bool TQUtilities::isIpadShow() {
    return targetPlatform() == engine::Platform::IPad;
}

bool TQUtilities::shouldShowHighRetinaImages() {
    switch (targetPlatform()) {
        case engine::Platform::IPad:
            return true;
        case engine::Platform::IPhone:
            return director()->getWinSize().width > kNarrowIPhoneWidth;
        default:
            return false;
    }
}

engine::String* TQUtilities::convertIntToString(int value) {
    return engine::String::createWithFormat("%d", value);
}

bool TQUtilities::doWithTiLiNotEnough() {
    return false;
}

void TQUtilities::saveScreenToFile(const char* fileName, engine::Array* nodes, CaptureDone done) {
    if (!fileName || !*fileName) {
        engine::log("TQUtilities: a screen capture needs a file name; nothing saved");
        return;
    }
    engine::Size window = director()->getWinSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!target) {
        engine::log("TQUtilities: no render target for the screen capture \"%s\"", fileName);
        return;
    }
    // Held until the write has either happened or failed.
    target->retain();
    target->renderNodes(nodes);
    const std::string name = fileName;
    target->saveToFile(
        fileName,
        [done = std::move(done)](engine::RenderTexture* saved, const std::string& path) {
            if (done)
                done(path);
            saved->release();
        },
        [name](engine::RenderTexture* failed, const std::string&) {
            engine::log("TQUtilities: the screen capture \"%s\" could not be written", name.c_str());
            failed->release();
        });
}

bool TQUtilities::isGlVersionCorrect() {
    engine::Configuration* configuration = engine::Configuration::getInstance();
    return configuration->supportsNPOT() && configuration->supportsPVRTC();
}

int TQUtilities::getCurrentLanguage() {
    // Every language reads the first text table, whatever the device answers.
    if (engine::Application* app = engine::Application::getInstance())
        static_cast<void>(app->getCurrentLanguage());
    return 0;
}

KVImageLabelSpriteFormated* TQUtilities::digitLabel(KVImageLabelSpriteFileType fileType,
                                                    KVImageLabelSpriteTextAlignment alignment,
                                                    unsigned maxLength, unsigned remainder,
                                                    const std::string& prefix, int firstNumber) {
    KVImageLabelSpriteFormated* label =
        KVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    if (!label)
        return nullptr;
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string picture = prefix + std::to_string(digit + firstNumber) + ".png";
        label->mapTextWithImageName(TQUtilities::convertIntToString(digit)->getCString(), picture.c_str());
    }
    return label;
}

KVImageLabelSpriteFormated* TQUtilities::font_gk_number(KVImageLabelSpriteFileType fileType,
                                                        KVImageLabelSpriteTextAlignment alignment,
                                                        unsigned maxLength, unsigned remainder) {
    return digitLabel(fileType, alignment, maxLength, remainder, "ui_sz_", 0);
}

KVImageLabelSpriteFormated* TQUtilities::font_coins_number(KVImageLabelSpriteFileType fileType,
                                                           KVImageLabelSpriteTextAlignment alignment,
                                                           unsigned maxLength, unsigned remainder) {
    return digitLabel(fileType, alignment, maxLength, remainder, "ui_gold_", 1);
}
