#include "promotion/TQAddShortcut.h"

#include "engine/base/Log.h"

TQAddShortcut* TQAddShortcut::getInstance() {
    static TQAddShortcut* instance = new TQAddShortcut();
    return instance;
}

void TQAddShortcut::showDialog(bool manual) {
    engine::log("TQAddShortcut::showDialog(%s)", manual ? "true" : "false");
}
