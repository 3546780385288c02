/*
 * Searches a node subtree by tag path, by predicate or by picture. The predicate search drives the
 * recursive walk, and the type and picture lookups build on it.
 */
#include "support/NodeFinder.h"

namespace testsupport {

engine::Node* NodeFinder::byTagPath(engine::Node* root, const std::vector<int>& tags) {
    engine::Node* node = root;
    for (int tag : tags) {
        // Tested before each step, so a null root or a missing middle node ends the search; a
        // missing last node is returned as null below.
        if (!node)
            return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

std::vector<engine::Node*> NodeFinder::where(engine::Node* root,
                                             const std::function<bool(engine::Node*)>& test) {
    std::vector<engine::Node*> found;
    // collect() dereferences its node, so a null root must stop here and gives an empty result.
    if (root)
        collect(root, test, found);
    return found;
}

std::vector<engine::Sprite*> NodeFinder::byPicture(engine::Node* root, const std::string& name) {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* sprite : allOfType<engine::Sprite>(root)) {
        if (sprite->getTextureName() == name)
            found.push_back(sprite);
    }
    return found;
}

void NodeFinder::collect(engine::Node* node, const std::function<bool(engine::Node*)>& test,
                         std::vector<engine::Node*>& found) {
    // Testing before descending puts a parent ahead of its children in the result.
    if (test(node))
        found.push_back(node);
    for (engine::Node* child : node->getChildren())
        collect(child, test, found);
}

}  // namespace testsupport
