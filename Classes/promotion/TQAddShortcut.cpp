/*
 * Counts the asks for the shortcut dialog, puts the dialog up on a later scheduler step and takes
 * it down when its layer reports back. showDialog decides and schedules, _showDialog builds, and
 * onRemoveDialog undoes the build. A non-null dialogHolder means a dialog is up, so it is set only
 * once the build can no longer fail and is cleared last.
 */
#include "promotion/TQAddShortcut.h"

#include <limits>

#include "core/GameSharedService.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "platform/KMAD.h"
#include "promotion/TQAddShortcutLayer.h"

namespace {

constexpr const char* kAskCountKey = "UDK_RESUME_APP_NUM";
// TQAddShortcutLayer.cpp writes this key through its own copy of the string; the two must stay
// equal.
constexpr const char* kHasShortcutKey = "UDK_HAS_ZOLTA_SHORTCUT";
constexpr int kAsksPerAutomaticDialog = 5;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

TQAddShortcut* TQAddShortcut::getInstance() {
    static TQAddShortcut* instance = new TQAddShortcut();
    return instance;
}

void TQAddShortcut::showDialog(bool manual) {
    // An ask made while the dialog is up is not counted either.
    if (dialogHolder || hasShortcut())
        return;
    const int count = store()->getIntegerForKey(kAskCountKey, 0) + 1;
    store()->setIntegerForKey(kAskCountKey, count);
    store()->flush();
    // A stored 4 becomes 5 and shows the dialog. A stored 2 becomes 3, which shows it only for a
    // manual ask, though the count has moved on either way.
    if (count % kAsksPerAutomaticDialog != 0 && !manual)
        return;
    if (!manual)
        KMAD::logFlurryEvent("AutoDisplayzoltaInterstitial");
    engine::Director::getInstance()->getScheduler()->schedule(timer_selector(TQAddShortcut::_showDialog),
                                                              this, 0.0f, 0, 0.0f, false);
}

void TQAddShortcut::_showDialog(float) {
    engine::Node* root = GameSharedService::getGameInstance()->getNotificationRootNode();
    TQAddShortcutLayer* layer = TQAddShortcutLayer::create();
    // Tested before any member is set, so after a failure dialogHolder is still null and a later
    // ask can try again.
    if (!root || !layer) {
        engine::log("TQAddShortcut: %s; the shortcut dialog is not shown",
                    root ? "the dialog could not be made" : "there is no notification root node");
        return;
    }
    dialogHolder = engine::Node::create();
    dialogLayer = layer;
    dialogLayer->setDelegate(this);
    dialogHolder->addChild(dialogLayer);
    // Runs after the layer is attached, because it reaches only the nodes already in the tree.
    visitNode(dialogHolder);
    // The root never runs, so adding the holder would not enter it.
    dialogHolder->onEnter();
    root->addChild(dialogHolder);
}

bool TQAddShortcut::hasShortcut() const {
    return store()->getBoolForKey(kHasShortcutKey, false);
}

void TQAddShortcut::turnoffShortcut() {
    store()->setBoolForKey(kHasShortcutKey, true);
}

void TQAddShortcut::onRemoveDialog() {
    if (!dialogHolder)
        return;
    dialogHolder->removeAllChildren();
    dialogHolder->onExit();
    // The root is not running, so this does not exit the holder a second time.
    dialogHolder->removeFromParent();
    // Both are plain pointers that hold no reference, so they are cleared once the nodes are let
    // go; showDialog refuses every ask until then.
    dialogLayer = nullptr;
    dialogHolder = nullptr;
}

void TQAddShortcut::visitNode(engine::Node* node) {
    node->setGlobalZOrder(std::numeric_limits<float>::max());
    for (engine::Node* child : node->getChildren())
        visitNode(child);
}
