/*
 * Supplies the salon's version of the talk pop-up: its bubble point, its name in log lines, and
 * the delegate that hears of the closing.
 */
#include "salon/GR_WelcomePeopleTalk.h"

#include "engine/base/RefFactory.h"
#include "salon/GR_WelcomePeopleTalkDelegate.h"

namespace {

// Beside her head, in the portrait picture's own units.
const engine::Vec2 kPortraitBubblePoint(214.0f, 468.0f);

}  // namespace

GR_WelcomePeopleTalk* GR_WelcomePeopleTalk::create(int customer, bool unlocked, bool afterUnlock) {
    return engine::createAutoreleased<GR_WelcomePeopleTalk>(customer, unlocked, afterUnlock);
}

bool GR_WelcomePeopleTalk::init(int customer, bool unlocked, bool afterUnlock) {
    // Clears the pointer, so the delegate has to be set after create().
    delegate = nullptr;
    return initTalk(customer, unlocked, afterUnlock, kPortraitBubblePoint, "GR_WelcomePeopleTalk");
}

void GR_WelcomePeopleTalk::tellClosed() {
    // Without a delegate the pop-up closes silently.
    if (delegate)
        delegate->closeLevelTipAlert();
}
