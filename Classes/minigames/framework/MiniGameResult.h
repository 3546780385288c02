#pragma once

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGameResultPopUp.h"

// The practice result: score and best score; done pops the game back to the hub. With a prize
// record in the shared service it shows success or failure against the target instead, and a
// passed game's done opens the prize box.
//
//   runningScene->addChild(MiniGameResult::scene(score, coins, highScore), 10);
//
// The coins are only held: nothing on the live paths credits them.
class MiniGameResult : public MiniGameResultPopUp {
public:
    static MiniGameResult* create();
    static engine::Scene* scene(int score, int coins, int highScore);
    void initResultLayer() override;

    void Quit(engine::Ref* sender);
    // Kept for the shop's crediting; nothing in the game calls them.
    void initGameOver();
    void upLoadData();
    void Restart(engine::Ref* sender);
    void QuitAndLevelUp(engine::Ref* sender);

    std::string getDescription() const override;

protected:
    MiniGameResult() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    bool hasPrizeRecord() const;
};
