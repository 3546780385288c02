#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

// A marker hung on a node as its user object: the leg scene hides the nodes it marks when it
// sweeps its hints away.
//
//   auto* mark = NodeExtraProperty1::create();
//   mark->hideOnChange = true;
//   arrow->setUserObject(mark);   // the arrow keeps it alive from now on
//
// Autoreleased from create(); whoever takes it as user object retains it.
class NodeExtraProperty1 : public engine::Node {
public:
    static NodeExtraProperty1* create();

    bool hideOnChange = false;

protected:
    NodeExtraProperty1() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&& initialise);
};
