#include "spritekit/KVImageLabelRow.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

}  // namespace

engine::Sprite* KVImageLabelRow::makeGlyph(const engine::Dictionary* names, char character,
                                           bool fromImageFile, const char* owner, const std::string& text) {
    const std::string key(1, character);
    const auto* name = names->objectForKeyAs<engine::String>(key);
    if (!name) {
        engine::log("%s: no picture mapped for '%s' in \"%s\"; left out", owner, key.c_str(), text.c_str());
        return nullptr;
    }
    engine::Sprite* glyph = fromImageFile ? engine::Sprite::create(name->getString())
                                          : engine::Sprite::createWithSpriteFrameName(name->getString());
    if (!glyph)
        engine::log("%s: the picture \"%s\" for '%s' cannot be made; left out", owner, name->getCString(),
                    key.c_str());
    return glyph;
}

void KVImageLabelRow::layOut(engine::Node* label, const engine::Array* glyphs, float spacing, int alignment,
                             const engine::Vec2& glyphAnchor) {
    float rowWidth = 0.0f;
    for (engine::Ref* glyph : *glyphs)
        rowWidth += static_cast<engine::Sprite*>(glyph)->getContentSize().width + spacing;
    const float shift = shiftFor(alignment, rowWidth);
    for (ssize_t j = 0; j < glyphs->count(); ++j) {
        auto* glyph = static_cast<engine::Sprite*>(glyphs->getObjectAtIndex(j));
        glyph->setAnchorPoint(glyphAnchor);
        glyph->setPosition(static_cast<float>(j) * (glyph->getContentSize().width + spacing) + shift, 0.0f);
        label->addChild(glyph);
    }
}

float KVImageLabelRow::shiftFor(int alignment, float rowWidth) {
    switch (alignment) {
        case kAlignLeft:
            return 0.0f;
        case kAlignCentre:
            return -rowWidth / 2;
        default:
            return -rowWidth;
    }
}
