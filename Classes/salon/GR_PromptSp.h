#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

// The hint sprite over the customer: an arrow that blinks where to tap, or a finger that
// shows a press-and-drag. Its show flag tells the scene whether the hinted spot still counts.
//
//   GR_PromptSp* finger = GR_PromptSp::spriteWithFileName("common/ui_finger.png");
//   if (finger) {
//       layer->addChild(finger);
//       finger->setPosition(from);                    // the animation does not move it there
//       finger->promptPlayMoveAnimaton(from, to);
//   }
//
// Both animations run until the sprite goes or its actions are stopped; neither stops the
// sprite's other actions, so starting one twice runs two copies.
class GR_PromptSp : public engine::Sprite {
public:
    // Autoreleased and shown; null (nothing left allocated) when the picture cannot be loaded.
    static GR_PromptSp* spriteWithFileName(const char* file);

    void setShow(bool flag) { show = flag; }
    bool getShow() const { return show; }
    void setPromptPoint(const engine::Vec2& point) { setPosition(point); }

    // Forever: fade in 0.3 s, wait 0.1 s, fade out 0.5 s, wait 0.1 s; fades start from the
    // opacity the sprite has then.
    void promptPlayBlinkAnimation();
    // Anchors the sprite at its top-left corner, then forever: tilt by -15 degrees in 0.2 s,
    // wait 0.1 s, move to `to` in 0.6 s, wait 0.3 s, snap back upright to `from` in 0.05 s,
    // wait 0.2 s. Expects the sprite upright at `from`.
    void promptPlayMoveAnimaton(const engine::Vec2& from, const engine::Vec2& to);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_PromptSp() = default;

private:
    bool show = true;
};
