#include "spritekit/KVImageLabelSpriteFormated.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "spritekit/KVImageLabelSpriteFromTo.h"

namespace {

constexpr const char* kCountStartWhenEmpty = "0";

// Leading blanks, an optional sign and the leading digits; none gives 0, too many saturate.
long long numberIn(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

KVImageLabelSpriteFormated* KVImageLabelSpriteFormated::create(KVImageLabelSpriteFileType fileType,
                                                               KVImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    KVImageLabelSpriteFormated* label = engine::createAutoreleased<KVImageLabelSpriteFormated>();
    if (!label)
        return nullptr;
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

void KVImageLabelSpriteFormated::setText(const char* newText) {
    if (!newText) {
        engine::log("KVImageLabelSpriteFormated: no text given; ignored");
        return;
    }
    if (targetText == newText)
        return;
    // A count still running would overwrite the value asked for now.
    stopActionByTag(tagAction);
    targetText = newText;
    displayString(newText);
}

void KVImageLabelSpriteFormated::setText(const char* newText, float duration) {
    if (!newText) {
        engine::log("KVImageLabelSpriteFormated: no text given; ignored");
        return;
    }
    if (targetText == newText)
        return;
    if (duration <= 0.0f) {
        setText(newText);
        return;
    }
    const std::string start = targetText.empty() ? kCountStartWhenEmpty : targetText;
    stopActionByTag(tagAction);
    KVImageLabelSpriteFromTo* count =
        KVImageLabelSpriteFromTo::create(duration, numberIn(start), numberIn(newText));
    count->setTag(tagAction);
    runAction(count);
    targetText = newText;
}

void KVImageLabelSpriteFormated::displayString(const char* newText) {
    if (newText && KVImageLabelSprite::getText() != newText)
        KVImageLabelSprite::setText(newText);
}
