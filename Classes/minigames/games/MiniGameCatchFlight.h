#pragma once

namespace engine {
class Node;
}

class MiniGameFishingScene;

// A fishing catch's way into the boat, shared by fish and shells: the two-leg flight, the
// landing test and the points with their label and sound.
class MiniGameCatchFlight {
public:
    MiniGameCatchFlight() = delete;

    // Over the waypoint (scale 0.6, a turn) to the deck (`endScale`, a turn and a third), 1 s each.
    static void run(engine::Node* catchNode, const MiniGameFishingScene* game, float endScale);
    // Exactly on the deck: a move-to ends on its point.
    static bool landed(const engine::Node* catchNode, const MiniGameFishingScene* game);
    // The points, "j<points>.png" rising over the deck and the landing sound.
    static void score(MiniGameFishingScene* game, int points);
};
