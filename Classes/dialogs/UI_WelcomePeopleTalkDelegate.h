#pragma once

// Told by the dialogs' talk pop-up (UI_WelcomePeopleTalk) once it is tapped away, just before
// it removes itself.
class UI_WelcomePeopleTalkDelegate {
public:
    virtual void welcomeTalkClosed() = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_WelcomePeopleTalkDelegate() = default;
};
