#pragma once

// Told by the tap-to-start gate on the first touch: play may start.
class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;
};
