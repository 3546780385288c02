#pragma once

#include <cstdint>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include "engine/ui/MenuItem.h"

namespace engine {
class LayerColor;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

namespace TQUI {
class TQPopLayer;
}

// The construction every shop and progress dialog shares: a modal pop layer (self-dismiss off,
// so it swallows every touch and never closes on a tap) holding a black backdrop that fades in,
// and a panel at (0.5, 0.45) of the design size that pops in from scale 0.3. Dialogs pass only
// what differs: the backdrop, the fade, the panel picture.
//
//   TQUI::TQPopLayer* popLayer = nullptr;
//   engine::Sprite* panel = UI_DialogFrame::build(this, "panel.png", UI_DialogFrame::windowBackdrop(),
//                                                 &popLayer);
//   if (!panel) return false;                        // no panel: no dialog (it could never close)
//   ...                                              // content in the panel's own coordinates
//   UI_DialogFrame::close(this);                     // click, then removal with cleanup
//
// Dialogs add follow-ups to the director's running scene. Everything made here is a child of
// the dialog, so it goes with it.
class UI_DialogFrame {
public:
    struct Backdrop {
        engine::Size size;
        engine::Vec2 position;
        float fadeTime;
    };

    static constexpr uint8_t kBackdropOpacity = 150;
    static constexpr float kBackdropFadeTime = 0.3f;
    static constexpr float kPanelStartScale = 0.3f;
    static constexpr float kPanelPopInTime = 0.2f;

    UI_DialogFrame() = delete;

    // Window-sized, at (0, D.h − D.w × W.h / W.w) with D the design size and W the window.
    static Backdrop windowBackdrop(float fadeTime = kBackdropFadeTime);
    // (D.w, D.w × W.h / W.w), at the same place.
    static Backdrop designWidthBackdrop();

    // The pop layer with its fading backdrop (stored when asked for); the caller adds it.
    static TQUI::TQPopLayer* createPopLayer(const Backdrop& backdrop, engine::LayerColor** shade = nullptr);
    // The whole frame: pop layer, panel on it, pop layer on the dialog. Returns the panel and
    // stores the pop layer; null, with one line naming the picture and nothing added, when the
    // panel cannot be loaded.
    static engine::Sprite* build(engine::Node* dialog, const char* panelPicture, const Backdrop& backdrop,
                                 TQUI::TQPopLayer** popLayer);
    // A picture on `parent` at `position`; null (one line, nothing added) when it cannot be loaded.
    static engine::Sprite* addPicture(engine::Node* parent, const char* picture,
                                      const engine::Vec2& position);

    // An empty menu with anchor and position (0, 0), on `parent`.
    static engine::Menu* addMenu(engine::Node* parent);
    // A button in `menu` at `position`; null (one line, nothing added) when a picture cannot be
    // loaded.
    static engine::MenuItemImage* addButton(engine::Menu* menu, const char* normal, const char* selected,
                                            engine::Ref* target, engine::MenuHandler tap,
                                            const engine::Vec2& position);

    // "sub_button.mp3", then the dialog leaves its parent with cleanup.
    static void close(engine::Node* dialog);
    static void playClick();
    // The coins-not-enough dialog (with the shop offer) on the running scene at `z`; nothing
    // when it cannot be made.
    static void openNotEnoughDialog(int z);
};
