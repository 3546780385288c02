/*
 * Builds the dump by reading the scene graph without changing it. ofDirector joins two calls of
 * ofTree, append walks each tree depth first, and describe formats one node's line. The helpers
 * number and pair format the fractional fields, so rounding is decided in one place. Nothing is
 * kept between calls, so each dump reads the current state.
 */
#include "engine/scene/SceneDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Two decimals at most; huge values (a global z of the largest float) in exponent form.
std::string number(double value) {
    char text[64];
    // The negated test also sends NaN this way, because any comparison with NaN is false.
    if (!(std::fabs(value) < 1e9)) {
        std::snprintf(text, sizeof text, "%.9g", value);
        return text;
    }
    // -0.004 becomes -0.4, rounds to -0.0, compares equal to 0.0 and is replaced by plain zero.
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0.0)
        rounded = 0.0;  // no "-0"
    std::snprintf(text, sizeof text, "%.2f", rounded);
    std::string out = text;
    // "%.2f" always prints a point, so the stripping stops there at the latest: "100.00" becomes
    // "100." and then "100", while "0.50" becomes "0.5".
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.')
        out.pop_back();
    return out;
}

std::string pair(double a, double b) {
    return "(" + number(a) + "," + number(b) + ")";
}

Vec2 worldPosition(const Node* node) {
    // A position is measured in the parent's space, so the parent converts it; a root's position
    // is used as it is.
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

std::string SceneDump::ofDirector() {
    auto* director = Director::getInstance();
    return "running scene:\n" + ofTree(director->getRunningScene()) + "notification node:\n" +
           ofTree(director->getNotificationNode());
}

std::string SceneDump::ofTree(const Node* root) {
    if (!root)
        return "(none)\n";
    std::string out;
    append(root, 0, out);
    return out;
}

bool SceneDump::writeToFile(const std::string& path) {
    return FileUtils::getInstance()->writeStringToFile(ofDirector(), path);
}

void SceneDump::append(const Node* node, int depth, std::string& out) {
    // The node's own line is written before its children's, so each parent stands directly above
    // its subtree.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += describe(node);
    out += '\n';
    for (const Node* child : node->getChildren())
        append(child, depth + 1, out);
}

std::string SceneDump::describe(const Node* node) {
    Vec2 world = worldPosition(node);
    const Size& size = node->getContentSize();
    std::string line =
        className(node) + " tag=" + std::to_string(node->getTag()) +
        " pos=" + pair(node->getPositionX(), node->getPositionY()) + " world=" + pair(world.x, world.y) +
        " size=" + pair(size.width, size.height) + " scale=" + pair(node->getScaleX(), node->getScaleY()) +
        " rot=" + number(node->getRotation()) + " visible=" + (node->isVisible() ? "1" : "0") +
        " opacity=" + std::to_string(node->getOpacity()) + " z=" + std::to_string(node->getLocalZOrder()) +
        " gz=" + number(node->getGlobalZOrder()) + " running=" + (node->isRunning() ? "1" : "0");
    // The picture part is optional and sits mid-line, so the fields after it have to be found by
    // name, not by counting columns.
    if (auto* sprite = dynamic_cast<const Sprite*>(node))
        line += " picture=\"" + sprite->getTextureName() + "\"";
    if (auto* timer = dynamic_cast<const ProgressTimer*>(node))
        line += " picture=\"" + timer->getSprite()->getTextureName() +
                "\" percentage=" + number(timer->getPercentage());
    const Color3B& color = node->getColor();
    line += " anchor=" + pair(node->getAnchorPoint().x, node->getAnchorPoint().y) + " color=(" +
            std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + ")" +
            touchListeners(node);
    return line;
}

std::string SceneDump::touchListeners(const Node* node) {
    const EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::string states;
    for (EventListener::Type type :
         {EventListener::Type::TouchOneByOne, EventListener::Type::TouchAllAtOnce}) {
        // The label is written only while states is empty, across both listener types: one enabled
        // one-by-one listener and one disabled all-at-once listener give " touch=1,0".
        for (const EventListener* listener : dispatcher->getListenersForTarget(node, type))
            states += std::string(states.empty() ? " touch=" : ",") + (listener->isEnabled() ? "1" : "0");
    }
    return states;
}

std::string SceneDump::className(const Node* node) {
    // typeid of the dereferenced node gives its run-time class, so a subclass prints its own name.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; the text is
    // copied into the returned string before it is freed.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace engine
