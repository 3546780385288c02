#pragma once

#include <vector>

#include "engine/base/Rect.h"

namespace engine {

class Node;
class Renderer;

// Draws nodes in the order given, each with its world transform and inside the clip
// rectangles of its clipping ancestors (Node::getClipRectForDescendants), so a clipped
// subtree stays clipped wherever global z puts its nodes. Consecutive nodes under the same
// clipping ancestors share their pushes.
//
//   NodeDrawPass::drawFrame(*renderer, director->sceneGraphOrder(false));
//
// A pass lives on the stack for one walk; the renderer and nodes must outlive it.
class NodeDrawPass {
public:
    explicit NodeDrawPass(Renderer& renderer) : renderer_(renderer) {}
    // Pops what is still pushed.
    ~NodeDrawPass();
    NodeDrawPass(const NodeDrawPass&) = delete;
    NodeDrawPass& operator=(const NodeDrawPass&) = delete;

    void draw(Node* node);
    void drawAll(const std::vector<Node*>& nodes);

    // One whole frame: begin, every node, end.
    static void drawFrame(Renderer& renderer, const std::vector<Node*>& nodes);

private:
    struct Clip {
        const Node* node;
        Rect windowRect;
        bool operator==(const Clip& other) const { return node == other.node; }
    };

    // Outermost first.
    static std::vector<Clip> clipsAbove(const Node* node);
    // Pops and pushes until exactly `clips` are pushed.
    void enterClips(const std::vector<Clip>& clips);

    Renderer& renderer_;
    std::vector<Clip> pushed_;
};

}  // namespace engine
