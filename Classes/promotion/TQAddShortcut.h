#pragma once

#include "engine/base/Ref.h"
#include "promotion/TQAddShortcutLayerDelegate.h"

namespace engine {
class Node;
}

class TQAddShortcutLayer;

// Decides when to offer the add-to-home-screen shortcut and owns the dialog
// while it shows. Every counted ask adds one to "UDK_RESUME_APP_NUM"; the
// automatic asks (launch, return to the foreground) show the dialog on every
// fifth count, a tap on the shortcut button always. Once the player accepted
// ("UDK_HAS_ZOLTA_SHORTCUT"), nothing asks or counts again.
//
//   TQAddShortcut::getInstance()->showDialog(false);   // maybe built at the
//   next frame
//
// The dialog hangs in a holder on the notification root node, above every scene
// and across scene changes; the root never runs, so the holder is entered and
// exited by hand. A singleton, created on first use and never destroyed.
// Game-loop thread only.
class TQAddShortcut : public engine::Ref, public TQAddShortcutLayerDelegate {
public:
    static TQAddShortcut* getInstance();

    // Takes the dialog down.
    void onRemoveDialog() override;

    // `manual` is true for a tap on the shortcut button.
    void showDialog(bool manual);
    // The scheduler's one-shot step; the elapsed time is not used.
    void _showDialog(float);
    bool hasShortcut() const;
    // Marks the shortcut as accepted, without flushing.
    void turnoffShortcut();
    // The node and all its descendants get the highest global z order.
    void visitNode(engine::Node* node);

private:
    TQAddShortcut() = default;

    engine::Node* dialogHolder = nullptr;
    TQAddShortcutLayer* dialogLayer = nullptr;
};
