#include "spritekit/KVImageLabelSprite.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "spritekit/KVImageLabelRow.h"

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

    for (char character : text) {
        if (engine::Sprite* glyph = KVImageLabelRow::makeGlyph(
                imageNames, character, type == kKVImageLabelSpriteFileTypeImage, "KVImageLabelSprite", text))
            glyphs->addObject(glyph);
    }
    KVImageLabelRow::layOut(this, glyphs, newSpace, textAlignment, glyphAnchor);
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
