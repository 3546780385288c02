#pragma once

// Told by the count-down when its GO picture has gone: play may start.
class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;
};
