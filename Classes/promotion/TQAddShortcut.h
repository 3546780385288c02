#pragma once

#include "engine/base/Ref.h"

// The add-to-home-screen prompt. Singleton, created on first use and never destroyed.
//
// Placeholder until the prompt itself lands: it only logs that it was asked.
class TQAddShortcut : public engine::Ref {
public:
    static TQAddShortcut* getInstance();

    // Offers the shortcut; `manual` is true when the player asked for it.
    void showDialog(bool manual);

private:
    TQAddShortcut() = default;
};
