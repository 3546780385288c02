#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {
class Node;
}

// The centred back button of the pages that stand in for screens still to come.
class TQBackButton {
public:
    // Adds the button to `page`, calling `onBack` on `target` when tapped. A missing picture
    // leaves the page without it, with one log line.
    static void addCentred(engine::Node* page, engine::Ref* target, engine::MenuHandler onBack);
};
