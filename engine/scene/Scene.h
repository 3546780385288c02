#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

// A root of the scene stack: window-sized, placed by its origin.
//
//   auto* scene = Scene::create();
//   scene->addChild(MyLayer::create());
//   Director::getInstance()->replaceScene(scene);   // the director retains it
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Scene() = default;
};

}  // namespace engine
