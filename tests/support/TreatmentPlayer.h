#pragma once

#include <functional>

#include "engine/base/Vec2.h"

class KVTouchableSprite;

namespace engine {
class Node;
}

namespace testsupport {

class TestHost;

// Plays a treatment scene's tools with real touches, the way a player's finger would: it
// presses where the tool is, carries the tool to where its position must go, and lets go.
// Positions are world points (design points, y up) of the tool's own position (its anchor), so
// callers compute them from the scene's hit formulas and the loaded sizes.
//
//   TreatmentPlayer player(host);
//   player.dragTool(cream, lipWorld, 6, {0, 100});   // the scene lifts a picked-up tool by 100
//   player.pickUp(shower);                            // began; the pick-up offset is measured
//   player.carryTo(overFoamWorld);                    // one move, one frame
//   player.letGo();
//
// Each call steps the frames its touches need. The host must outlive the player.
class TreatmentPlayer {
public:
    explicit TreatmentPlayer(TestHost& host) : host_(host) {}

    // The centre of the tool's hit rectangle, in world points: where a finger picks it up.
    static engine::Vec2 gripPoint(const KVTouchableSprite* tool);
    static engine::Vec2 worldPosition(const engine::Node* node);
    // The centre of a node's bounding box, in world points.
    static engine::Vec2 worldBoxCentre(const engine::Node* node);

    // One go through InputInjector::drag: pressed on the tool, `steps` equal moves that bring
    // its position to `to` given how far the scene moves a tool when it is picked up, released
    // with the last move. Steps steps + 1 frames.
    void dragTool(const KVTouchableSprite* tool, const engine::Vec2& to, int steps,
                  const engine::Vec2& pickUpOffset);

    // A held grip: began in the next frame; the finger's offset from the tool's position is
    // read after that frame, whatever the scene did at the pick-up.
    void pickUp(const KVTouchableSprite* tool);
    // One move bringing the held tool's position to `to`; one frame.
    void carryTo(const engine::Vec2& to);
    // Moves the finger by `delta` (a rub); one frame.
    void rub(const engine::Vec2& delta);
    void hold(int frames);
    // Ended where the finger is; one frame.
    void letGo();
    bool holding() const { return tool_ != nullptr; }
    const engine::Vec2& finger() const { return finger_; }

    // Steps until `condition` holds, failing the test (and returning false) after `frameLimit`.
    bool waitFor(const std::function<bool()>& condition, int frameLimit, const char* what);

private:
    TestHost& host_;
    const KVTouchableSprite* tool_ = nullptr;
    engine::Vec2 finger_;
    engine::Vec2 offset_;
};

}  // namespace testsupport
