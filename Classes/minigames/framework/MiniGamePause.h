#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// The pause page pushed over a running game: close (resume 0.5 s later), restart (the same
// game from the start) and quit (back to the hub in practice, to the treatment scene in
// salon mode). The paused game stands still underneath.
//
//   engine::Director::getInstance()->pushScene(MiniGamePause::scene());
//
// Ownership: the page holds its top bar until scene() has put it into the scene.
class MiniGamePause : public MiniGameBaseLayer {
public:
    static engine::Scene* scene();
    static MiniGamePause* create();
    ~MiniGamePause() override;
    bool init() override;
    void update(float dt) override;

    void closePause(engine::Ref* sender);
    void closePage(float dt);
    void Restart(engine::Ref* sender);
    void Quit(engine::Ref* sender);

    int getGameId() const { return gameId; }
    engine::Layer* getTopBarLayer() const { return topBarLayer; }

    std::string getDescription() const override;

protected:
    MiniGamePause();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void layOutTopBar();
    void layOutPanel();
    void releaseTopBar();

    engine::Size designSize;
    engine::Layer* topBarLayer = nullptr;
    bool holdsTopBar = false;
    int gameId;
};
