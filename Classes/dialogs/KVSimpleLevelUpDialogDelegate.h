#pragma once

// Told by the level-up banner (UI_SimpleLevelUpDialog) once it has removed itself.
class KVSimpleLevelUpDialogDelegate {
public:
    virtual void simpleLevelUpDialogClosed() = 0;

protected:
    // The owner is never deleted through this interface.
    ~KVSimpleLevelUpDialogDelegate() = default;
};
