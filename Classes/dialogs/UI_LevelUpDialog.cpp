/*
 * Dims the screen on a level-up, asks for an interstitial ad shortly after, and hands out the toys
 * that the stored level opens. init puts up the backdrop alone, and removeAlert takes it down
 * again. getLockToolsVt does not depend on the dialog's nodes: it works from the stored level and
 * the flags in UserDefault, and it changes those flags, so it is a claim and not a mere query.
 */
#include "dialogs/UI_LevelUpDialog.h"

#include "core/GameDataService.h"
#include "dialogs/KVLevelUpDialogDelegate.h"
#include "dialogs/UI_DialogFrame.h"
#include "engine/base/RefFactory.h"
#include "engine/platform/UserDefault.h"
#include "platform/KMAD.h"
#include "sceneframework/TQPopLayer.h"
#include "sceneframework/TQUtilities.h"

namespace {

// Runs 0.1 s longer than the backdrop's fade, which lets the shade settle before the ad is asked
// for.
constexpr float kAdDelay = 0.3f;
constexpr float kBackdropFadeTime = 0.2f;

struct Toy {
    int level;
    // The unlock is stored under this name, so changing it would lock the toy again for players
    // who already have it.
    const char* key;
    const char* picture;
};

// The toys each level opens: the level they open at, their stored key, their picture.
constexpr Toy toyUnlockTable[] = {
    {2, "UNLOCK_1_FENG_KEY", "morlen_powder_1.png"}, {2, "unlock_daqi", "morlen_balloon.png"},
    {4, "unlock_qiche", "morlen_car.png"},           {5, "unlock_wawa", "morlen_doll.png"},
    {8, "unlock_yingyuehe", "morlen_musicbox.png"},  {10, "unlock_daxiong", "morlen_bear.png"},
    {14, "unlock_jita", "morlen_guitar.png"},        {16, "unlock_mofang", "morlen_cube.png"},
    {20, "unlock_yanyao", "morlen_drops.png"},       {21, "unlock_suishengting", "morlen_walkman.png"},
    {24, "unlock_fengpuu", "morlen_puff_1.png"},     {25, "unlock_diannao", "morlen_computer.png"},
    {27, "unlock_kouhong", "morlen_lipstick.png"},   {28, "unlock_meibi", "morlen_eyebrow.png"},
};

}  // namespace

UI_LevelUpDialog* UI_LevelUpDialog::create() {
    return engine::createAutoreleased<UI_LevelUpDialog>();
}

bool UI_LevelUpDialog::init() {
    if (!Layer::init())
        return false;
    layoutScale = 1.0f;
    scheduleOnce(timer_selector(UI_LevelUpDialog::loadCB), kAdDelay);
    popLayer = UI_DialogFrame::createPopLayer(UI_DialogFrame::windowBackdrop(kBackdropFadeTime));
    addChild(popLayer);
    return true;
}

void UI_LevelUpDialog::loadCB(float) {
    KMAD::showInterstritial();
}

std::vector<std::string> UI_LevelUpDialog::getLockToolsVt() {
    const int level = GameDataService::getGameInstance()->getCurrentLevel();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    std::vector<std::string> opened;
    for (const Toy& toy : toyUnlockTable) {
        // The level must match exactly: at level 5 only the row for 5 is looked at, and at level 3
        // nothing is returned. Level 2 gives two pictures on the first call.
        if (toy.level != level || store->getBoolForKey(toy.key, false))
            continue;
        opened.emplace_back(toy.picture);
        // Marked before the caller has seen the list, so the caller has to use or keep what it
        // gets.
        store->setBoolForKey(toy.key, true);
        store->flush();
    }
    return opened;
}

void UI_LevelUpDialog::removeAlert(engine::Ref*) {
    // The delegate is told while the dialog is still in place, so it should leave the removal to
    // this method. It must outlive the dialog or be reset to null.
    if (delegate)
        delegate->levelUpDialogClosed();
    removeFromParentAndCleanup(true);
}

KVImageLabelSpriteFormated* UI_LevelUpDialog::font_gk_number(KVImageLabelSpriteFileType fileType,
                                                             KVImageLabelSpriteTextAlignment alignment,
                                                             unsigned maxLength, unsigned remainder) {
    return TQUtilities::digitLabel(fileType, alignment, maxLength, remainder, "ui_xsts_gk_", 1);
}
