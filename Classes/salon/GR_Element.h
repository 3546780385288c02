#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

// The sprite of something on the customer still to be treated (a blemish, foam, a drop, a
// hair). Its show flag says whether it still counts: the treatment scenes hit-test and count
// only shown elements and clear the flag once a tool has treated one.
//
//   GR_Element* drop = GR_Element::spriteWithFileName("face/drop.png");
//   if (drop) body->addChild(drop);   // null when the picture cannot be loaded
class GR_Element : public engine::Sprite {
public:
    // Autoreleased and shown; null (nothing left allocated) when the picture cannot be loaded.
    static GR_Element* spriteWithFileName(const char* file);

    void setShow(bool flag) { show = flag; }
    bool getShow() const { return show; }
    // Kept for the scenes; nothing reads it.
    void setHaveChild(bool flag) { haveChild = flag; }
    bool getHaveChild() const { return haveChild; }

    // Without effect: elements vanish through their scene's own actions.
    void startFadeout() {}
    void reduceOpacity() {}
    void pauseFadeout() {}

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_Element() = default;

private:
    bool show = true;
    bool haveChild = false;
};
