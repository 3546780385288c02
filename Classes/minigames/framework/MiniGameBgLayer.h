#pragma once

#include "engine/base/RefFactory.h"
#include "sceneframework/TQBgLayer.h"

// The full-window background of the mini-game screens: one picture, centred and scaled to
// cover the window (the salon's background rule). A picture that cannot be loaded leaves the
// layer empty, with one log line, so callers add the result unchecked.
//
//   scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png").c_str()), 0);
class MiniGameBgLayer : public TQBgLayer {
public:
    // Autoreleased.
    static MiniGameBgLayer* layerWithFile(const char* file);
    static MiniGameBgLayer* layerWithTexture(engine::Texture2D* texture);

    std::string getDescription() const override;

protected:
    MiniGameBgLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);
};
