#pragma once

#include <string>

namespace engine {
class Node;
}

// A stable text picture of what is on screen, for comparing runs: the running scene's tree,
// then the notification node's, one node a line, children indented in their stored order:
//   running scene:
//   engine::Scene tag=-1 pos=(0,0) world=(0,0) size=(640,1137.78) scale=(1,1) rot=0 visible=1 opacity=255 z=0
//   gz=0 running=1
//     engine::Sprite tag=2 pos=(320,568.89) ... running=1 picture="HelloWorld.png"
//   notification node:
//   (none)
// No addresses, and numbers are rounded to 0.01, so equal runs give equal text.
class SceneDump {
public:
    static std::string ofDirector();
    static std::string ofTree(const engine::Node* root);
    // Writes ofDirector() to `path` atomically; false (logged by the engine) on failure.
    static bool writeToFile(const std::string& path);

private:
    static void append(const engine::Node* node, int depth, std::string& out);
    static std::string describe(const engine::Node* node);
    static std::string className(const engine::Node* node);
};
