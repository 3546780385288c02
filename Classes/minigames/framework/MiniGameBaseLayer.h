#pragma once

#include "sceneframework/TQKeyPadScence.h"

// The layer under every mini-game screen and game: the back key opens the Java side's
// exit-confirmation dialog (once per press) and never navigates; other keys do nothing.
//
//   class MyGameLayer : public MiniGameBaseLayer {
//       bool init() override { return MiniGameBaseLayer::init() && layOut(); }
//   };
class MiniGameBaseLayer : public TQKeyPadScence {
public:
    std::string getDescription() const override;

protected:
    MiniGameBaseLayer() = default;
};
