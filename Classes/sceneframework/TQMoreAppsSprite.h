#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
}

// A pulsing button that opens the Java side's list of more apps.
//
//   TQMoreAppsSprite* more = TQMoreAppsSprite::create();   // null without its pictures
//   more->setPosition(Vec2(560, 80));
//   layer->addChild(more);
//
// The button beats (1.2, 1.0, 0.8, 1.0 in 0.4 s) and rests 2 s, over and over, from scale 1.
class TQMoreAppsSprite : public engine::Node {
public:
    // Autoreleased.
    static TQMoreAppsSprite* create();
    bool init() override;

    // The button's size.
    const engine::Size& getContentSize() const override;
    engine::MenuItemImage* getMoreAppsButton() const { return moreAppsButton; }

    // Plays the button sound, then asks the Java side for the list.
    void toMore(engine::Ref* sender);
    // Shows the button when there are more apps to show; a scheduled callback's form.
    void setMoreAppsMenu(float dt);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQMoreAppsSprite() = default;

private:
    engine::MenuItemImage* moreAppsButton = nullptr;
};
