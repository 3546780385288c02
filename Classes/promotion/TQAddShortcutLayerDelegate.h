#pragma once

// Told by the home-screen shortcut dialog when it wants to close.
class TQAddShortcutLayerDelegate {
public:
    virtual ~TQAddShortcutLayerDelegate() = default;
    virtual void onRemoveDialog() = 0;
};
