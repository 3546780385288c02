/*
 * Hands its own bubble point and name to the shared talk set-up and passes the closing on to its
 * delegate.
 */
#include "dialogs/UI_WelcomePeopleTalk.h"

#include "dialogs/UI_WelcomePeopleTalkDelegate.h"
#include "engine/base/RefFactory.h"

namespace {

// In the portrait picture's own units.
const engine::Vec2 kPortraitBubblePoint(234.0f, 408.0f);

}  // namespace

UI_WelcomePeopleTalk* UI_WelcomePeopleTalk::create(int customer, bool unlocked, bool afterUnlock) {
    return engine::createAutoreleased<UI_WelcomePeopleTalk>(customer, unlocked, afterUnlock);
}

bool UI_WelcomePeopleTalk::init(int customer, bool unlocked, bool afterUnlock) {
    // Clears the delegate, so it must be set after create; one set earlier would be lost.
    delegate = nullptr;
    return initTalk(customer, unlocked, afterUnlock, kPortraitBubblePoint, "UI_WelcomePeopleTalk");
}

void UI_WelcomePeopleTalk::tellClosed() {
    if (delegate)
        delegate->welcomeTalkClosed();
}
