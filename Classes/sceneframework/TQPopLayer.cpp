/*
 * Builds a transparent layer of the device size that claims touches, and can dress it as a dialog
 * with a background, title bar, buttons and icon. Construction runs through init, which adds the
 * touch listener to the set-up in initWithChildren, or straight through initWithChildren for a
 * layer without one. Closing ends in removeFromParentAndCleanup, which also takes the background
 * out of whichever parent holds it. The background is retained here; the title bar and icon are
 * plain pointers to nodes in the layer's own tree, so they are nulled when those nodes are
 * removed.
 */
#include "sceneframework/TQPopLayer.h"

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "sceneframework/TQUtilities.h"

namespace TQUI {

namespace {

// Null when the picture cannot be made, with a line saying which sprite is left out.
engine::Sprite* createDialogSprite(const char* file, const char* role) {
    engine::Sprite* sprite = file ? engine::Sprite::create(file) : nullptr;
    if (!sprite)
        engine::log("TQPopLayer: %s picture %s cannot be made; the dialog goes without it", role, file);
    return sprite;
}

}  // namespace

TQPopLayer* TQPopLayer::create() {
    return engine::createAutoreleased<TQPopLayer>();
}

// Goes to initWithChildren and not init, which is why such a layer gets no touch listener.
TQPopLayer* TQPopLayer::createWithChildren(std::initializer_list<engine::Node*> children) {
    return engine::createAutoreleasedWith<TQPopLayer>(
        [&](TQPopLayer& layer) { return layer.initWithChildren(children); });
}

TQPopLayer* TQPopLayer::create(const char* background, engine::Scene* scene, const char* titleBackground,
                               const char* backNormal, const char* backSelected, const char* closeNormal,
                               const char* closeSelected, const char* icon) {
    TQPopLayer* layer = create();
    if (layer)
        layer->addDialogParts(background, scene, titleBackground, backNormal, backSelected, closeNormal,
                              closeSelected, icon);
    return layer;
}

void TQPopLayer::addDialogParts(const char* background, engine::Scene* scene, const char* titleBackground,
                                const char* backNormal, const char* backSelected, const char* closeNormal,
                                const char* closeSelected, const char* icon) {
    if (background)
        placeBackground(background, scene);
    // The title bar comes first because the buttons and the icon are its children and are placed
    // by its size. If its picture fails, they are skipped too.
    if (titleBackground && setTitleBackground(titleBackground)) {
        if (backNormal)
            addTitleButton(backNormal, backSelected, TitleEdge::Left);
        if (closeNormal)
            addTitleButton(closeNormal, closeSelected, TitleEdge::Right);
        if (icon)
            setIcon(icon);
    }
}

// Drops just the layer's own reference; taking the picture off the stage is the work of
// removeFromParentAndCleanup.
TQPopLayer::~TQPopLayer() {
    if (backgroundSprite)
        backgroundSprite->release();
}

bool TQPopLayer::init() {
    if (!initWithChildren({}))
        return false;
    setTouchEnabled(true);
    return true;
}

bool TQPopLayer::initWithChildren(std::initializer_list<engine::Node*> children) {
    const float w = kSizeDevice.width;
    const float h = kSizeDevice.height;
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), w, h))
        return false;
    touchFrame = engine::Rect(0.0f, h, w, h);
    unTouchFrame = engine::Rect(-w, -h, 0.0f, 0.0f);
    isSelfDismiss = true;
    // The first null ends the list, so children after it are not added.
    for (engine::Node* child : children) {
        if (!child)
            break;
        addChild(child);
    }
    return true;
}

// The new sprite is retained before the old one is released, so setting the same sprite again
// cannot free it in between. Null clears the field.
void TQPopLayer::setBackgroundSprite(engine::Sprite* sprite) {
    if (sprite)
        sprite->retain();
    if (backgroundSprite)
        backgroundSprite->release();
    backgroundSprite = sprite;
}

// The background goes into the given scene, centred and cover-scaled, or into the layer.
void TQPopLayer::placeBackground(const char* file, engine::Scene* scene) {
    engine::Sprite* sprite = createDialogSprite(file, "background");
    if (!sprite)
        return;
    // Held by the layer before it gets a parent, so the pointer stays valid even if the scene
    // drops the picture first.
    setBackgroundSprite(sprite);
    if (scene) {
        engine::Size window = engine::Director::getInstance()->getWinSize();
        scene->addChild(sprite);
        sprite->setPosition(window.width / 2, window.height / 2);
        sprite->setScale(TQUtilities::calculateFillScaleTimes(kSizeDevice));
        return;
    }
    addChild(sprite);
    sprite->setPosition(kSizeDevice.width / 2, kSizeDevice.height / 2);
}

// A title-bar button in its own menu, half its width in from the left or right window edge.
void TQPopLayer::addTitleButton(const char* normal, const char* selected, TitleEdge edge) {
    // Without a selected picture the normal one serves for both states.
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected ? selected : normal, this,
                                                                menu_handler(TQPopLayer::goBackCallBack));
    if (!item) {
        engine::log("TQPopLayer: title button picture %s cannot be made; the dialog goes without it", normal);
        return;
    }
    // The item's centre lies at the menu's position. With a 640 wide device size and an 80 wide
    // button, x is 40 at the left edge and 640 - 40 = 600 at the right.
    const float halfWidth = item->getContentSize().width / 2;
    const float x = edge == TitleEdge::Left ? halfWidth : kSizeDevice.width - halfWidth;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(x, titleBackground->getContentSize().height / 2);
    titleBackground->addChild(menu);
    // The button closes the dialog; a tap beside it must not.
    isSelfDismiss = false;
}

void TQPopLayer::closeView(engine::Ref*) {
    removeFromParent();
}

void TQPopLayer::goBackCallBack(engine::Ref*) {
    removeFromParent();
}

void TQPopLayer::removeFromParentAndCleanup(bool cleanup) {
    // Removing the layer may release its last owner; it must survive to take its picture along.
    engine::RefGuard keepAlive(this);
    // A layer without a parent skips its own removal but still gives up its background, which may
    // be in a scene.
    if (getParent())
        LayerColor::removeFromParentAndCleanup(cleanup);
    removeBackgroundSprite();
}

void TQPopLayer::removeBackgroundSprite() {
    if (!backgroundSprite)
        return;
    // The layer's reference keeps the sprite alive while its parent lets go of it; only then is
    // that reference dropped.
    if (backgroundSprite->getParent())
        backgroundSprite->removeFromParentAndCleanup(true);
    setBackgroundSprite(nullptr);
}

// The engine's part runs first, so the selector is called on a layer that has already entered.
void TQPopLayer::onEnter() {
    LayerColor::onEnter();
    callOn(onEnterSelector);
}

void TQPopLayer::onExit() {
    LayerColor::onExit();
    callOn(onExitSelector);
}

// Does nothing unless both target and selector are set. The layer passes itself as the node
// argument.
void TQPopLayer::callOn(engine::NodeCallSelector selector) {
    if (callbackTarget && selector)
        (callbackTarget->*selector)(this);
}

bool TQPopLayer::onTouchBegan(engine::Touch*) {
    // The dispatcher does not look at visibility: a hidden dialog must let touches through.
    if (!isVisibleInTree())
        return false;
    // The removal may free the layer, so no member is read after it. The touch is still claimed,
    // which keeps it from the nodes below.
    if (isSelfDismiss)
        removeFromParent();
    return true;
}

// A claimed touch needs no further handling, so this and the two handlers after it are empty.
void TQPopLayer::onTouchMoved(engine::Touch*) {}

void TQPopLayer::onTouchEnded(engine::Touch*) {}

void TQPopLayer::onTouchCancelled(engine::Touch*) {}

// The old bar goes before the new picture is tried, so a failed load leaves the dialog with no
// bar. Buttons on the old bar go with it and have to be added again.
engine::Sprite* TQPopLayer::setTitleBackground(const char* file) {
    if (titleBackground) {
        titleBackground->removeFromParentAndCleanup(true);
        // The icon went with the title bar it sat on.
        titleBackground = nullptr;
        iconSprite = nullptr;
    }
    engine::Sprite* title = createDialogSprite(file, "title");
    if (!title)
        return nullptr;
    title->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    title->setPosition(0.0f, kSizeDevice.height);
    addChild(title);
    titleBackground = title;
    return title;
}

// As with the title bar, the old icon is removed first and a failed load leaves none.
void TQPopLayer::setIcon(const char* file) {
    if (!titleBackground)
        return;
    if (iconSprite) {
        iconSprite->removeFromParentAndCleanup(true);
        iconSprite = nullptr;
    }
    engine::Sprite* icon = createDialogSprite(file, "icon");
    if (!icon)
        return;
    // The icon is a child of the bar, so its position is in the bar's coordinates and half the
    // bar's size is the centre.
    const engine::Size& bar = titleBackground->getContentSize();
    icon->setPosition(bar.width / 2, bar.height / 2);
    titleBackground->addChild(icon);
    iconSprite = icon;
}

std::string TQPopLayer::getDescription() const {
    return "TQPopLayer";
}

}  // namespace TQUI
