/*
 * Switches once from rising to fading at the top height; whatever moves the bubble up is stopped
 * there along with its other actions.
 */
#include "minigames/games/BubbleTag.h"

#include "engine/actions/FadeOut.h"

void BubbleTag::update(float) {
    if (state == kRising) {
        if (getPositionY() >= topY) {
            stopAllActions();
            state = kFading;
            frameCount = 0;
            runAction(engine::FadeOut::create(1.0f));
        }
        return;
    }
    if (++frameCount == 60)
        removeFromParent();
}

std::string BubbleTag::getDescription() const {
    return "BubbleTag";
}
