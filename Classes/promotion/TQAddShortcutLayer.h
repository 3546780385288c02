#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/ui/Layer.h"
#include "engine/ui/MenuItem.h"

class TQAddShortcutLayerDelegate;

namespace engine {
class Menu;
class Scene;
class Sprite;
}  // namespace engine

namespace TQUI {
class TQPopLayer;
}

// The modal add-to-home-screen dialog: a dimming backdrop, a pop layer that swallows every
// touch below, and a panel with a close and a done button. Done asks the Java side for the
// shortcut, tells the shortcut buttons to go away and remembers the answer; both buttons then
// ask the delegate to take the dialog down.
//
//   TQAddShortcutLayer* dialog = TQAddShortcutLayer::create();
//   dialog->setDelegate(this);      // not retained; must outlive the dialog
//   holder->addChild(dialog);
//
// Ownership: factories return autoreleased objects.
class TQAddShortcutLayer : public engine::Layer {
public:
    static TQAddShortcutLayer* create();
    // A scene holding one dialog.
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;

    void setDelegate(TQAddShortcutLayerDelegate* value) { delegate = value; }
    // Kept for callers; the menus take touches by their place in the tree.
    void setTouchPriority() {}

    void menuCloseCallback(engine::Ref* sender);
    void menuDoneCallback(engine::Ref* sender);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQAddShortcutLayer() = default;

private:
    void addBackdrop();
    void addPopLayer();
    engine::Sprite* addPanel();
    engine::Menu* addButton(engine::Sprite* panel, const char* normal, const char* selected,
                            engine::MenuHandler handler, const engine::Vec2& offsetFromCentre);

    engine::Size winSize;
    TQUI::TQPopLayer* popLayer = nullptr;
    engine::Menu* closeMenu = nullptr;
    engine::Menu* doneMenu = nullptr;
    TQAddShortcutLayerDelegate* delegate = nullptr;
};
