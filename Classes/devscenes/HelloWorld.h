#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Trial scene: a row of number buttons ("01" … "30") in the system font, which do nothing,
// under a switched-off banner.
class HelloWorld : public engine::Layer {
public:
    static HelloWorld* create();
    static engine::Scene* createScene();
    bool init() override;

    void menuCloseCallback(engine::Ref* sender);
    void menuSelectAgeCallback(engine::Ref* sender);
    void menuConditionCallback(engine::Ref* sender);
    void testFunc(engine::Node* node);
    void createTolvanne(int kind);
    void update(float dt) override;

protected:
    HelloWorld() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void addNumberRow();
};
