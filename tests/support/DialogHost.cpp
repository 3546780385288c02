/*
 * Turns each report from a dialog into an entry in calls_, in the order of arrival, so that a test
 * can check afterwards what was reported, how often and in which frame. The delegate methods all
 * go through record, which adds the frame; operations and callsTo read the list back.
 */
#include "support/DialogHost.h"

#include <algorithm>

#include "dialogs/UI_LevelUpDialog.h"
#include "dialogs/UI_SimpleLevelUpDialog.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/NodeFinder.h"

namespace testsupport {

engine::Scene* DialogHost::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

DialogHost* DialogHost::create() {
    return engine::createAutoreleased<DialogHost>();
}

void DialogHost::potionPurchased(bool potionKind) {
    record("potionPurchased", potionKind ? "true" : "false");
}

void DialogHost::tabletPurchased() {
    record("tabletPurchased");
}

void DialogHost::toolPurchased(engine::Node* tool) {
    // Looking at the node is what shows it alive (and the sanitizer would catch it if not).
    std::string seen = "null";
    if (tool)
        seen = tool->getDescription() + (tool->getParent() ? " with a parent" : " without a parent");
    // The description is taken as text during the call, because the stored pointer does not keep
    // the node alive. It can be compared later, but reading through it needs the node to exist
    // still.
    record("toolPurchased", seen, tool);
}

void DialogHost::coinsChanged() {
    record("coinsChanged");
}

void DialogHost::purchaseCoinsClosed() {
    record("purchaseCoinsClosed");
}

namespace {

template <class Dialog>
std::string shownOrGone() {
    // The search runs inside the report, so it tells whether the dialog had already left the
    // running scene when it called.
    const bool shown =
        !NodeFinder::allOfType<Dialog>(engine::Director::getInstance()->getRunningScene()).empty();
    return shown ? "still shown" : "gone";
}

}  // namespace

void DialogHost::levelUpDialogClosed() {
    record("levelUpDialogClosed", shownOrGone<UI_LevelUpDialog>());
}

void DialogHost::simpleLevelUpDialogClosed() {
    record("simpleLevelUpDialogClosed", shownOrGone<UI_SimpleLevelUpDialog>());
}

void DialogHost::welcomeTalkClosed() {
    record("welcomeTalkClosed");
}

std::vector<std::string> DialogHost::operations() const {
    std::vector<std::string> names;
    for (const Call& call : calls_)
        names.push_back(call.operation);
    return names;
}

std::size_t DialogHost::callsTo(const std::string& operation) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Call& call) { return call.operation == operation; }));
}

void DialogHost::record(const char* operation, const std::string& argument, engine::Node* node) {
    // The director's frame count at the moment of the call is stored, not the frame in which a
    // test reads it.
    calls_.push_back({operation, engine::Director::getInstance()->getTotalFrames(), argument, node});
}

}  // namespace testsupport
