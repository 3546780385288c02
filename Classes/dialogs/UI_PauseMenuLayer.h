#pragma once

#include <string>

#include "engine/ui/Layer.h"

class UI_PauseMenuDelegate;

namespace TQUI {
class TQPopLayer;
}

// The pause menu: home (a click only, for now), share and resume (close). Share draws the
// shared capture nodes (or, while there are none, the running scene without this menu) into
// "screen.png" in the writable folder and opens the platform share sheet with it; the menu
// stays open.
//
//   if (auto* pause = UI_PauseMenuLayer::create(this)) scene->addChild(pause, 100);
//
// Null without its panel. The delegate is stored, not owned, and never called. A share in
// progress keeps the menu alive until the picture is written or the write has failed.
class UI_PauseMenuLayer : public engine::Layer {
public:
    static constexpr const char* kShareFile = "screen.png";

    UI_PauseMenuLayer() = default;
    static UI_PauseMenuLayer* create(UI_PauseMenuDelegate* delegate);
    virtual bool init(UI_PauseMenuDelegate* delegate);

    void clickHomeCallback(engine::Ref* sender);
    void clickShareCallback(engine::Ref* sender);
    void shareSavedPicture(const std::string& path);
    void goBack(engine::Ref* sender);
    void loadCB(float) {}

private:
    void addButtons(engine::Node* panel);
    void saveScreen();

    TQUI::TQPopLayer* popLayer = nullptr;
    UI_PauseMenuDelegate* delegate = nullptr;
};
