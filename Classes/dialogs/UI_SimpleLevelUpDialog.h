#pragma once

#include "engine/ui/Layer.h"

class KVSimpleLevelUpDialogDelegate;

namespace TQUI {
class TQPopLayer;
}

// The self-running level-up banner: the stored level on a banner with a turning light behind
// it slides up from below, stays 1.5 s and leaves at the top, 2.3 s in all, while the screen
// dims and clears; then it removes itself and tells the delegate.
//
//   auto* banner = UI_SimpleLevelUpDialog::create();
//   banner->setLevelUpDialogDelegate(this);
//   scene->addChild(banner, 100);
//
// The delegate is not owned; when it is told, the banner has already left its parent.
class UI_SimpleLevelUpDialog : public engine::Layer {
public:
    UI_SimpleLevelUpDialog() = default;
    static UI_SimpleLevelUpDialog* create();
    bool init() override;
    void setLevelUpDialogDelegate(KVSimpleLevelUpDialogDelegate* newDelegate) { delegate = newDelegate; }

    // Removes the banner with cleanup, then tells the delegate.
    void removeAlert();

private:
    void addBanner(engine::Node* content);
    void addLevel(engine::Node* banner);

    float layoutScale = 1.0f;
    TQUI::TQPopLayer* popLayer = nullptr;
    KVSimpleLevelUpDialogDelegate* delegate = nullptr;
};
