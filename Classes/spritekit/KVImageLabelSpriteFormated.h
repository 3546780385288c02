#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "spritekit/KVImageLabelSprite.h"

// A number drawn with digit pictures that remembers the value last asked for and can count to a
// new one.
//
//   KVImageLabelSpriteFormated* coins = TQUtilities::font_coins_number(
//       kKVImageLabelSpriteFileTypeImage, kKVImageLabelSpriteTextAlignmentCenter, 0, 0);
//   coins->setText("120");          // shown at once
//   coins->setText("250", 1.0f);    // counts 120 → 250 over a second
//
// A new count starts from the value last asked for, not from the number on screen.
class KVImageLabelSpriteFormated : public KVImageLabelSprite {
public:
    // The tag of the counting action.
    static constexpr int tagAction = 1;

    // Autoreleased. The maximum length and the remainder are kept for callers only.
    static KVImageLabelSpriteFormated* create(KVImageLabelSpriteFileType fileType,
                                              KVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);

    // The value last asked for, which a running count has not reached yet.
    const std::string& getText() const override { return targetText; }
    // Shows `newText` at once, stopping a count, unless it is the value last asked for.
    void setText(const char* newText) override;
    // Counts from the value last asked for to `newText` over `duration` seconds (0: at once).
    virtual void setText(const char* newText, float duration);
    virtual unsigned getMaxLength() const { return maxLength; }
    virtual void setMaxLength(unsigned length) { maxLength = length; }
    virtual unsigned getRemainder() const { return remainder; }
    virtual void setRemainder(unsigned value) { remainder = value; }

    // Lays `newText` out when it differs from the text shown.
    void displayString(const char* newText);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    KVImageLabelSpriteFormated() = default;

private:
    std::string targetText;
    unsigned maxLength = 0;
    unsigned remainder = 0;
};
