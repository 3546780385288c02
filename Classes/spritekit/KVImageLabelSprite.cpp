#include "spritekit/KVImageLabelSprite.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

KVImageLabelSprite* KVImageLabelSprite::node() {
    return engine::createAutoreleased<KVImageLabelSprite>();
}

KVImageLabelSprite::~KVImageLabelSprite() {
    if (glyphs)
        glyphs->release();
    if (imageNames)
        imageNames->release();
}

bool KVImageLabelSprite::init() {
    if (!engine::Node::init())
        return false;
    glyphs = engine::Array::create();
    glyphs->retain();
    imageNames = engine::Dictionary::create();
    imageNames->retain();
    return true;
}

void KVImageLabelSprite::setText(const char* newText) {
    setTextWithSpace(newText, space, fileType, alignment);
}

void KVImageLabelSprite::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    for (engine::Ref* glyph : *glyphs)
        static_cast<engine::Sprite*>(glyph)->setColor(color);
}

void KVImageLabelSprite::setTextWithSpace(const char* newText, float newSpace,
                                          KVImageLabelSpriteFileType type,
                                          KVImageLabelSpriteTextAlignment textAlignment) {
    if (!newText) {
        engine::log("KVImageLabelSprite: no text given; showing an empty one");
        newText = "";
    }
    text = newText;
    space = text.size() < 2 ? 0.0f : newSpace;
    glyphs->removeAllObjects();
    removeAllChildrenWithCleanup(true);

    // The row's width counts a spacing after the last glyph too.
    float rowWidth = 0.0f;
    for (char character : text) {
        if (engine::Sprite* glyph = makeGlyph(character, type)) {
            glyphs->addObject(glyph);
            rowWidth += glyph->getContentSize().width + newSpace;
        }
    }
    const float shift = shiftFor(textAlignment, rowWidth);
    for (ssize_t j = 0; j < glyphs->count(); ++j) {
        auto* glyph = static_cast<engine::Sprite*>(glyphs->getObjectAtIndex(j));
        glyph->setAnchorPoint(glyphAnchor);
        glyph->setPosition(static_cast<float>(j) * (glyph->getContentSize().width + newSpace) + shift, 0.0f);
        addChild(glyph);
    }
}

engine::Sprite* KVImageLabelSprite::makeGlyph(char character, KVImageLabelSpriteFileType type) const {
    const std::string key(1, character);
    const auto* name = imageNames->objectForKeyAs<engine::String>(key);
    if (!name) {
        engine::log("KVImageLabelSprite: no picture mapped for '%s' in \"%s\"; left out", key.c_str(),
                    text.c_str());
        return nullptr;
    }
    engine::Sprite* glyph = type == kKVImageLabelSpriteFileTypeImage
                                ? engine::Sprite::create(name->getString())
                                : engine::Sprite::createWithSpriteFrameName(name->getString());
    if (!glyph)
        engine::log("KVImageLabelSprite: the picture \"%s\" for '%s' cannot be made; left out",
                    name->getCString(), key.c_str());
    return glyph;
}

float KVImageLabelSprite::shiftFor(KVImageLabelSpriteTextAlignment textAlignment, float rowWidth) {
    switch (textAlignment) {
        case kKVImageLabelSpriteTextAlignmentLeft:
            return 0.0f;
        case kKVImageLabelSpriteTextAlignmentCenter:
            return -rowWidth / 2;
        default:
            return -rowWidth;
    }
}

int KVImageLabelSprite::getImageLabelCount() const {
    return static_cast<int>(glyphs->count());
}

void KVImageLabelSprite::mapTextWithImageName(const char* character, const char* imageName) {
    if (!character || !imageName || std::string(character).size() != 1) {
        engine::log("KVImageLabelSprite: a mapping needs one character and a picture name; ignored");
        return;
    }
    imageNames->setObject(engine::String::create(imageName), character);
}
