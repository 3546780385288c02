#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

class UI_CheerfulBalloonDelegate;

namespace engine {
class Sprite;
}

namespace TQUI {
class TQPopLayer;
}

// The end-of-treatment celebration: a cheer and four flapping balloons that rise out of the
// top of the screen one after another, over a modal layer that holds every touch meanwhile.
// When the last balloon is gone it tells its delegate (which normally replaces the scene by
// the result scene), then removes the modal layer; the celebration layer itself stays.
//
//   UI_CheerfulBalloon* cheer = UI_CheerfulBalloon::create();
//   cheer->setCheerfulBalloonDelegate(this);
//   addChild(cheer, 160);          // the timings count from here
//
// A balloon whose picture cannot be loaded is left out and the end comes when the others have
// flown; with none at all it comes at the first frame after the entry. The delegate is not
// owned and must outlive the celebration (or be cleared).
class UI_CheerfulBalloon : public engine::Layer {
public:
    static UI_CheerfulBalloon* create();
    bool init() override;

    void setCheerfulBalloonDelegate(UI_CheerfulBalloonDelegate* delegate) { this->delegate = delegate; }
    // The end of one balloon's flight.
    void cheerfulBalloonActionEndCallback(engine::Node* balloon);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    UI_CheerfulBalloon() = default;

private:
    struct BalloonFlight;

    // The balloon, flapping and on its way; null when its first picture cannot be loaded.
    engine::Sprite* launchBalloon(const BalloonFlight& flight);
    void flapForever(engine::Sprite* balloon, const BalloonFlight& flight);
    void finishCelebration();

    TQUI::TQPopLayer* modalLayer = nullptr;
    int balloonsLaunched = 0;
    int finishedBalloons = 0;
    UI_CheerfulBalloonDelegate* delegate = nullptr;
};
