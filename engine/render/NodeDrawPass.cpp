/*
 * Walks nodes while keeping the renderer's clip stack equal to each node's clipping ancestors.
 * Each draw works out the chain it needs, and only the difference from the chain already pushed
 * reaches the renderer. The destructor empties the stack.
 */
#include "engine/render/NodeDrawPass.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

NodeDrawPass::~NodeDrawPass() {
    enterClips({});
}

void NodeDrawPass::draw(Node* node) {
    enterClips(clipsAbove(node));
    node->draw(&renderer_, node->getNodeToWorldTransform());
}

void NodeDrawPass::drawAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes)
        draw(node);
}

void NodeDrawPass::drawFrame(Renderer& renderer, const std::vector<Node*>& nodes) {
    renderer.beginFrame();
    {
        // The inner scope ends the pass, and so pops its clips, before endFrame() runs.
        NodeDrawPass pass(renderer);
        pass.drawAll(nodes);
    }
    renderer.endFrame();
}

std::vector<NodeDrawPass::Clip> NodeDrawPass::clipsAbove(const Node* node) {
    std::vector<Clip> clips;
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto rect = ancestor->getClipRectForDescendants())
            clips.push_back({ancestor, *rect});
    }
    std::reverse(clips.begin(), clips.end());
    return clips;
}

void NodeDrawPass::enterClips(const std::vector<Clip>& clips) {
    // Keeps the common outer part: with A, B pushed and A, C wanted, keep is 1, so B is popped and
    // C pushed.
    const auto shared = std::mismatch(pushed_.begin(), pushed_.end(), clips.begin(), clips.end());
    const auto keep = static_cast<std::size_t>(shared.first - pushed_.begin());
    while (pushed_.size() > keep) {
        renderer_.popClipRect();
        pushed_.pop_back();
    }
    for (std::size_t i = keep; i < clips.size(); ++i) {
        renderer_.pushClipRect(clips[i].windowRect);
        pushed_.push_back(clips[i]);
    }
}

}  // namespace engine
