/*
 * Turns a text into a row of sprites by looking up a picture name for each character. Mappings
 * must be in place before the text is set, because names are looked up while the row is built and
 * a later mapping leaves the present row as it is.
 */
#include "minigames/framework/MiniGameImageLabelSprite.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "spritekit/KVImageLabelRow.h"

MiniGameImageLabelSprite* MiniGameImageLabelSprite::node() {
    return engine::createAutoreleased<MiniGameImageLabelSprite>();
}

MiniGameImageLabelSprite::~MiniGameImageLabelSprite() {
    // Both stay null when the base init failed.
    if (sprites)
        sprites->release();
    if (imageNames)
        imageNames->release();
}

bool MiniGameImageLabelSprite::init() {
    if (!engine::Node::init())
        return false;
    sprites = engine::Array::create();
    // Held until the destructor; without retain the autoreleased containers would not outlive the
    // current pool.
    sprites->retain();
    imageNames = engine::Dictionary::create();
    imageNames->retain();
    return true;
}

void MiniGameImageLabelSprite::mapTextWithImageName(char character, const std::string& imageName) {
    imageNames->setObject(engine::String::create(imageName), std::string(1, character));
}

void MiniGameImageLabelSprite::setTextWithSpace(const std::string& text, float spacing,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    // Array and children are emptied together, or layOut would be handed the old glyphs too.
    sprites->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    for (char character : text) {
        if (engine::Sprite* glyph = KVImageLabelRow::makeGlyph(
                imageNames, character, fileType == kMiniGameImageLabelSpriteFileTypeImage,
                "MiniGameImageLabelSprite", text))
            sprites->addObject(glyph);
    }
    setAnchorPoint(engine::Vec2::ZERO);
    KVImageLabelRow::layOut(this, sprites, spacing, alignment, engine::Vec2::ZERO);
}

std::string MiniGameImageLabelSprite::getDescription() const {
    return "MiniGameImageLabelSprite";
}
