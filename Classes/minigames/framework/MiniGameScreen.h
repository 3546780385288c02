#pragma once

#include <string>

#include "engine/base/Size.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// A framework screen (hub, pre-game screen, pause page): a page over its background, with a
// separate top-bar layer above it. The banner hides while it shows.
//
//   engine::Scene* MyScreen::scene() { return sceneWith(common("bg.png"), create(), "no screen"); }
//   bool MyScreen::init() { return initScreen() && layOut(); }
//
// Ownership: the page holds its top bar until sceneWith() has put it into the scene.
class MiniGameScreen : public MiniGameBaseLayer {
public:
    ~MiniGameScreen() override;
    engine::Layer* getTopBarLayer() const { return topBarLayer; }

protected:
    MiniGameScreen() = default;

    // The banner hidden, the base layer's initialisation and the held top bar placed at the
    // middle top of the design size.
    bool initScreen();
    // A new scene: `background` at z 0 (when it loads), `screen` at z 1, then layOutInScene(),
    // then its top bar at z 4. Null, with `failureLine` logged, without a screen.
    static engine::Scene* sceneWith(const std::string& background, MiniGameScreen* screen,
                                    const char* failureLine);
    // What a screen lays out once it is in its scene.
    virtual void layOutInScene() {}

    engine::Size designSize;
    engine::Layer* topBarLayer = nullptr;

private:
    void releaseTopBar();

    bool holdsTopBar = false;
};
