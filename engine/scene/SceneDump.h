#pragma once

#include <string>

namespace engine {

class Node;

// A stable text picture of what is on screen, for comparing runs and for failure messages: the
// running scene's tree, then the notification node's, one node a line, children indented by
// two spaces in their stored order. A line holds the demangled class name, tag, position,
// world position, content size, scale, rotation, visible, opacity, local and global z, the
// running state, for sprites the picture (for progress timers their sprite's picture and the
// percentage), then the anchor point, the node's own colour and, for
// a node with touch listeners, whether each is enabled (one-by-one listeners, then all-at-once
// ones, each in registration order):
//   running scene:
//   engine::Scene tag=-1 pos=(0,0) world=(0,0) size=(640,960) scale=(1,1) rot=0 visible=1 ...
//     engine::Sprite tag=2 pos=(320,480) ... running=1 picture="logo.png" anchor=(0.5,0.5)
//     color=(255,255,255) engine::Menu tag=-1 ... running=1 anchor=(0.5,0.5) color=(255,255,255) touch=1
//   notification node:
//   (none)
// Numbers are rounded to 0.01 and no address appears, so equal runs give equal text. Fields are
// only ever added at the end of a line, so readers of the older fields keep working.
class SceneDump {
public:
    static std::string ofDirector();
    // "(none)\n" for no root.
    static std::string ofTree(const Node* root);
    // Writes ofDirector() to `path` atomically; false (logged by the file utilities) on failure.
    static bool writeToFile(const std::string& path);

private:
    static void append(const Node* node, int depth, std::string& out);
    static std::string describe(const Node* node);
    // " touch=1,0" for a node with two listeners, the second disabled; "" for none.
    static std::string touchListeners(const Node* node);
    static std::string className(const Node* node);
};

}  // namespace engine
