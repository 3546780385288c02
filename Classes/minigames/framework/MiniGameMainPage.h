#pragma once

#include "engine/ui/Layer.h"

namespace engine {
class Scene;
}

// The hub of the nine mini games, pushed over the scene that opens it and popped by its close
// button.
//
// Placeholder until the mini-game framework lands: a page with only a back button that pops.
class MiniGameMainPage : public engine::Layer {
public:
    // A new autoreleased scene; the int is ignored, the bool tells whether the shared prop
    // information is kept.
    static engine::Scene* scene(int, bool keepPropInfo);
    static MiniGameMainPage* create();
    bool init() override;

    void goBack(engine::Ref* sender);

protected:
    MiniGameMainPage() = default;
};
