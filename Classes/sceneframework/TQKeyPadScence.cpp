/*
 * Turns key events on in init, which subclasses must therefore call, and opens the exit dialog on
 * the back key.
 */
#include "sceneframework/TQKeyPadScence.h"

#include "engine/events/EventListenerKeyboard.h"
#include "platform/KMJniBridge.h"

bool TQKeyPadScence::init() {
    if (!Layer::init())
        return false;
    setKeypadEnabled(true);
    return true;
}

void TQKeyPadScence::onKeyPressed(int keyCode) {
    if (keyCode == engine::EventListenerKeyboard::KEY_BACK)
        showExitConfirmDlgJNI();
}
