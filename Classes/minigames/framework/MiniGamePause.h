#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameScreen.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// The pause page pushed over a running game: close (resume 0.5 s later), restart (the same
// game from the start) and quit (back to the hub in practice, to the treatment scene in
// salon mode). The paused game stands still underneath.
//
//   engine::Director::getInstance()->pushScene(MiniGamePause::scene());
class MiniGamePause : public MiniGameScreen {
public:
    static engine::Scene* scene();
    static MiniGamePause* create();
    bool init() override;
    void update(float dt) override;

    void closePause(engine::Ref* sender);
    void closePage(float dt);
    void Restart(engine::Ref* sender);
    void Quit(engine::Ref* sender);

    int getGameId() const { return gameId; }

    std::string getDescription() const override;

protected:
    MiniGamePause();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void layOutTopBar();
    void layOutPanel();

    int gameId;
};
