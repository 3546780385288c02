#pragma once

// Told by the level-up dialog (UI_LevelUpDialog) just before it removes itself.
class KVLevelUpDialogDelegate {
public:
    virtual void levelUpDialogClosed() = 0;

protected:
    // The owner is never deleted through this interface.
    ~KVLevelUpDialogDelegate() = default;
};
