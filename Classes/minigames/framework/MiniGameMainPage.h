#pragma once

#include "engine/ui/Layer.h"

namespace engine {
class Scene;
}

// What a salon lock tip hands to the mini games, and what comes back. The tip sets the game,
// the mode and the target just before it pushes the pre-game screen; the salon result pop-up
// writes the outcome just before it pops back to the tip.
extern int globle_GameId;        // 1..9; -1 before any game was chosen
extern bool isMiniGamePractice;  // false while a game plays for a salon unlock
extern int targetScore;          // the score that wins a salon-mode game
extern int miniGameUnlockState;  // one of the kMiniGameUnlock… values

constexpr int kMiniGameUnlockIdle = 0;
constexpr int kMiniGameUnlockQuit = 1;
constexpr int kMiniGameUnlockStage = 2;
constexpr int kMiniGameUnlockTool = 50;

// The hub of the nine mini games, pushed over the scene that opens it and popped by its close
// button.
//
// Placeholder until the mini-game framework lands: a page with only a back button that pops.
class MiniGameMainPage : public engine::Layer {
public:
    // A new autoreleased scene; the int is ignored, the bool tells whether the shared prop
    // information is kept.
    static engine::Scene* scene(int, bool keepPropInfo);
    static MiniGameMainPage* create();
    bool init() override;

    void goBack(engine::Ref* sender);

protected:
    MiniGameMainPage() = default;
};
