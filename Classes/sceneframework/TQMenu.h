#pragma once

#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/ui/Menu.h"

// The menu of the pop-up grid. Leaving the stage keeps an item that is held down selected: the
// grid's cells shrink away while a finger may still rest on one.
class TQMenu : public engine::Menu {
public:
    // Autoreleased; null on failure.
    static TQMenu* createWithArray(const std::vector<engine::MenuItem*>& items);

    // Only the layer's exit, without releasing the pressed item.
    void onExit() override;

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQMenu() = default;
};
