#pragma once

#include <string>
#include <vector>

#include "engine/ui/Layer.h"
#include "spritekit/KVImageLabelSprite.h"

class KVImageLabelSpriteFormated;
class KVLevelUpDialogDelegate;

namespace TQUI {
class TQPopLayer;
}

// The level-up dimmer: a backdrop that fades in and, 0.3 s after it opens, an interstitial ad.
// It has no button; removeAlert closes it (the ad request goes with it if still pending).
//
//   auto* levelUp = UI_LevelUpDialog::create();
//   levelUp->setLevelUpDialogDelegate(this);
//   scene->addChild(levelUp, 100);
//
// The delegate is not owned.
class UI_LevelUpDialog : public engine::Layer {
public:
    UI_LevelUpDialog() = default;
    static UI_LevelUpDialog* create();
    bool init() override;
    void setLevelUpDialogDelegate(KVLevelUpDialogDelegate* newDelegate) { delegate = newDelegate; }

    // The toys the stored level opens that are still locked, in table order; each returned toy
    // is marked open (its key set true and flushed), so a second call returns none of them.
    std::vector<std::string> getLockToolsVt();
    // Tells the delegate, then removes the dialog with cleanup.
    void removeAlert(engine::Ref* sender);
    void loadCB(float);

    // Level digits: digit d drawn by "ui_xsts_gk_<d + 1>.png".
    static KVImageLabelSpriteFormated* font_gk_number(KVImageLabelSpriteFileType fileType,
                                                      KVImageLabelSpriteTextAlignment alignment,
                                                      unsigned maxLength, unsigned remainder);

private:
    float layoutScale = 1.0f;
    TQUI::TQPopLayer* popLayer = nullptr;
    KVLevelUpDialogDelegate* delegate = nullptr;
};
