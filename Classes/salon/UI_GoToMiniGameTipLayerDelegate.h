#pragma once

// Told by the stage lock tip (UI_GoToMiniGameTipLayer) once its stage is open, just before
// the tip removes itself.
class UI_GoToMiniGameTipLayerDelegate {
public:
    virtual void unlockStageSucceeded() = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_GoToMiniGameTipLayerDelegate() = default;
};
