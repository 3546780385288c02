#pragma once

#include <string>

namespace engine {
class Node;
}

namespace testsupport {

// A readable picture of a subtree for failure messages, one node a line, children indented
// in their stored order, each described by its class (a sprite names its picture):
//   Scene tag=-1 pos=(0,0) z=0 gz=0 visible=1 opacity=255 running=1
//     Sprite "tools/brush.png" tag=3 pos=(320,480) z=2 gz=0 visible=1 opacity=128 running=1
class TreeDump {
public:
    static std::string of(const engine::Node* root);

private:
    static void append(const engine::Node* node, int depth, std::string& out);
    static std::string describe(const engine::Node* node);
};

}  // namespace testsupport
