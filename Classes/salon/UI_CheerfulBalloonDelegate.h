#pragma once

// Told by the celebration (UI_CheerfulBalloon) once its last balloon has flown out.
class UI_CheerfulBalloonDelegate {
public:
    virtual void CheerfulBalloonActionEnd() = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_CheerfulBalloonDelegate() = default;
};
