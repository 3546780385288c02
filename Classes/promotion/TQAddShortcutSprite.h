#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
}

// The pulsing shortcut button of the title and result scenes. A tap asks for
// the add-to-home-screen dialog; once the player accepted, the button shrinks
// away, and buttons made afterwards start hidden.
//
//   TQAddShortcutSprite* button = TQAddShortcutSprite::create();
//   button->setPosition(x, button->getContentSize().height / 2);
//   scene->addChild(button);
//
// Like the portal banner it reports its button's size while its transform keeps
// its own stored size (none). It observes
// "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU" from creation until it dies.
// Ownership: the factory returns an autoreleased button.
class TQAddShortcutSprite : public engine::Node {
public:
    static TQAddShortcutSprite* create();
    ~TQAddShortcutSprite() override;

    bool init() override;
    // The button's size; none without a button.
    const engine::Size& getContentSize() const override;

    void openAddShortcutDiglog(engine::Ref* sender);
    void hideAddShortcutMenu(engine::Ref* sender);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQAddShortcutSprite() = default;

private:
    void addButton();
    void animateButton();

    engine::MenuItemImage* shortcutItem = nullptr;
};
