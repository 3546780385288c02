#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

// Trial scene: a bitmap-font label showing the clock's seconds in a new random colour every
// frame, and every accelerometer reading logged.
class LabelTest : public engine::Layer {
public:
    static LabelTest* create();
    static engine::Scene* createScene();
    bool init() override;

    void menuCloseCallback(engine::Ref* sender);
    void update(float dt) override;
    void onAcceleration(const engine::Acceleration& acceleration) override;

    engine::Label* timeLabel = nullptr;

protected:
    LabelTest() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void addCornerPicture();
};
