/*
 * Walks a node tree depth first and writes each parent before its children; a null root gives an
 * empty string.
 */
#include "support/TreeDump.h"

#include <sstream>

#include "engine/scene/Node.h"

namespace testsupport {

std::string TreeDump::of(const engine::Node* root) {
    std::string out;
    if (root)
        append(root, 0, out);
    return out;
}

void TreeDump::append(const engine::Node* node, int depth, std::string& out) {
    // Two spaces per level: a grandchild of the root, at depth 2, starts after four.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += describe(node);
    out += '\n';
    for (const engine::Node* child : node->getChildren())
        append(child, depth + 1, out);
}

std::string TreeDump::describe(const engine::Node* node) {
    std::ostringstream line;
    // Opacity is cast to int because a stream would print a byte-sized value as a character, not a
    // number.
    line << node->getDescription() << " tag=" << node->getTag() << " pos=(" << node->getPositionX() << ","
         << node->getPositionY() << ") z=" << node->getLocalZOrder() << " gz=" << node->getGlobalZOrder()
         << " visible=" << node->isVisible() << " opacity=" << static_cast<int>(node->getOpacity())
         << " running=" << node->isRunning();
    return line.str();
}

}  // namespace testsupport
