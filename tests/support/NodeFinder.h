#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace testsupport {

// Looks nodes up in a subtree. Walks are depth-first, the node before its children and the
// children in their stored order (local z, then arrival); the root itself takes part.
class NodeFinder {
public:
    // Follows child tags from `root`: {3, 7} is the child tagged 7 of root's child tagged 3.
    // Null when a step is missing; the root for an empty path.
    static engine::Node* byTagPath(engine::Node* root, const std::vector<int>& tags);
    static std::vector<engine::Node*> where(engine::Node* root,
                                            const std::function<bool(engine::Node*)>& test);
    // Sprites showing the picture loaded under `name`.
    static std::vector<engine::Sprite*> byPicture(engine::Node* root, const std::string& name);

    template <class T>
    static std::vector<T*> allOfType(engine::Node* root) {
        std::vector<T*> found;
        for (engine::Node* node :
             where(root, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; })) {
            found.push_back(dynamic_cast<T*>(node));
        }
        return found;
    }

private:
    static void collect(engine::Node* node, const std::function<bool(engine::Node*)>& test,
                        std::vector<engine::Node*>& found);
};

}  // namespace testsupport
