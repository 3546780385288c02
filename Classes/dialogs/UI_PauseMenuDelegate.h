#pragma once

// Stored by the pause menu (UI_PauseMenuLayer) and never called: its home button only clicks.
class UI_PauseMenuDelegate {
protected:
    // The owner is never deleted through this interface.
    ~UI_PauseMenuDelegate() = default;
};
