/*
 * Shows the pause menu and turns a tap on share into a saved picture for the platform's share
 * sheet. init raises the frame and hangs the close button and the home and share stack on its
 * panel. Sharing takes two steps: saveScreen starts the capture, and shareSavedPicture runs later
 * with the path of the file. The menu can be closed in between, so the pending callback holds a
 * reference to it.
 */
#include "dialogs/UI_PauseMenuLayer.h"

#include <memory>

#include "core/GameSharedService.h"
#include "dialogs/UI_DialogFrame.h"
#include "engine/base/Array.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "platform/KMSharers.h"
#include "sceneframework/TQUtilities.h"

namespace {

constexpr float kLoadDelay = 1.0f;
constexpr float kStackPadding = 10;
constexpr float kStackY = 310;

}  // namespace

UI_PauseMenuLayer* UI_PauseMenuLayer::create(UI_PauseMenuDelegate* delegate) {
    return engine::createAutoreleased<UI_PauseMenuLayer>(delegate);
}

bool UI_PauseMenuLayer::init(UI_PauseMenuDelegate* menuDelegate) {
    if (!Layer::init())
        return false;
    delegate = menuDelegate;
    scheduleOnce(timer_selector(UI_PauseMenuLayer::loadCB), kLoadDelay);
    engine::Sprite* panel =
        UI_DialogFrame::build(this, "ui_tk_mbk.png", UI_DialogFrame::windowBackdrop(), &popLayer);
    if (!panel)
        return false;
    addButtons(panel);
    return true;
}

void UI_PauseMenuLayer::addButtons(engine::Node* panel) {
    // The close button gets a menu of its own, because the alignment of the stack below would move
    // it along with the other items.
    UI_DialogFrame::addButton(UI_DialogFrame::addMenu(panel), "ui_gban_1.png", "ui_gban_2.png", this,
                              menu_handler(UI_PauseMenuLayer::goBack), engine::Vec2(535, 627));
    engine::Menu* stack = UI_DialogFrame::addMenu(panel);
    // The zero positions of both stack buttons do not last; the alignment sets the final ones.
    UI_DialogFrame::addButton(stack, "ui_tk_home_1.png", "ui_tk_home_2.png", this,
                              menu_handler(UI_PauseMenuLayer::clickHomeCallback), engine::Vec2::ZERO);
    UI_DialogFrame::addButton(stack, "ui_tk_share_1.png", "ui_tk_share_2.png", this,
                              menu_handler(UI_PauseMenuLayer::clickShareCallback), engine::Vec2::ZERO);
    stack->alignItemsVerticallyWithPadding(kStackPadding);
    // Moves the aligned stack as a whole, so the buttons keep their spacing and their common
    // origin lands at the panel's half width.
    stack->setPosition(panel->getContentSize().width / 2, kStackY);
}

void UI_PauseMenuLayer::clickHomeCallback(engine::Ref*) {
    UI_DialogFrame::playClick();
}

void UI_PauseMenuLayer::clickShareCallback(engine::Ref*) {
    UI_DialogFrame::playClick();
    saveScreen();
}

// The picture is written at the end of the frame; the menu may be closed before that.
void UI_PauseMenuLayer::saveScreen() {
    // The callback uses `this` after the call has returned, so the guard must travel with it. Held
    // through a shared pointer, one guard serves all copies of the callback and lets go of the
    // menu when the last copy is destroyed.
    auto keep = std::make_shared<engine::RefGuard>(this);
    auto share = [this, keep](const std::string& path) { shareSavedPicture(path); };
    engine::Array* nodes = GameSharedService::getGameInstance()->shareCaptureNodes;
    // A missing list and an empty one are treated alike: both fall through to the capture of the
    // running scene.
    if (nodes && nodes->count() > 0) {
        TQUtilities::saveScreenToFile(kShareFile, nodes, share);
        return;
    }
    // Nothing chosen to share: the game as it stands, without this menu over it. The capture
    // draws at the call, so the menu is hidden for that draw only.
    engine::Array* scene = engine::Array::create();
    scene->addObject(engine::Director::getInstance()->getRunningScene());
    setVisible(false);
    TQUtilities::saveScreenToFile(kShareFile, scene, share);
    setVisible(true);
}

void UI_PauseMenuLayer::shareSavedPicture(const std::string& path) {
    KMSharers::showNativeShareUI("", path.c_str());
}

void UI_PauseMenuLayer::goBack(engine::Ref*) {
    UI_DialogFrame::close(this);
}
