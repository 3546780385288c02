#pragma once

#include "engine/ui/Layer.h"

// The layer under every salon scene that turns the back key into the Java side's
// exit-confirmation dialog. Other keys and all releases are ignored.
class TQKeyPadScence : public engine::Layer {
public:
    bool init() override;
    void onKeyPressed(int keyCode) override;

protected:
    TQKeyPadScence() = default;
};
