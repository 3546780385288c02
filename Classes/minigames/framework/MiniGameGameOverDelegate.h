#pragma once

// Told by the game-over overlay's OK button: store the result and show its pop-up.
class MiniGameGameOverDelegate {
public:
    virtual void ToResult() = 0;
};
