#pragma once

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/SalonWidgetTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "sceneframework/TQPopLayer.h"
#include "support/NodeFinder.h"

// Helpers shared by the lock tip tests; header-only, so each program carries its own.
namespace salontest {

constexpr const char* kBoard = "unlock/xiaobanzi1.png";

// The tip's board, header, buttons and backdrop as the player sees them, and the mini game's
// side of the hand-over.
class LockTipTest : public SalonWidgetTest {
protected:
    engine::Sprite* board() const {
        const std::vector<engine::Sprite*> boards = host.findByPicture(kBoard);
        return boards.empty() ? nullptr : boards.front();
    }
    // Where a board button sits once the board is at full size, whatever its scale now.
    static engine::Vec2 onFullBoard(engine::Sprite* board, engine::Node* item) {
        const engine::Size& size = board->getContentSize();
        return board->getPosition() + item->getPosition() - engine::Vec2(size.width / 2, size.height / 2);
    }
    engine::MenuItemImage* buttonShowing(const char* picture) const {
        for (auto* item : testsupport::NodeFinder::allOfType<engine::MenuItemImage>(board())) {
            auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            if (sprite && sprite->getTextureName() == picture)
                return item;
        }
        return nullptr;
    }
    engine::Vec2 mainButton(const char* picture) const {
        return onFullBoard(board(), buttonShowing(picture));
    }
    engine::Vec2 closeButton() const { return onFullBoard(board(), buttonShowing("unlock/gb1.png")); }
    bool boardShows(const char* picture) const {
        return board() && !testsupport::NodeFinder::byPicture(board(), picture).empty();
    }
    // The black layer inside the tip's modal layer.
    static engine::LayerColor* backdropOf(engine::Node* tip) {
        for (auto* layer : testsupport::NodeFinder::allOfType<engine::LayerColor>(tip)) {
            if (dynamic_cast<TQUI::TQPopLayer*>(layer->getParent()))
                return layer;
        }
        return nullptr;
    }
    bool reminderRuns() const { return host.findFirst<MiniGameReminder>() != nullptr; }

    // What the salon result pop-up does before it pops back: an optional stored opening, the
    // outcome, the pop.
    void returnFromMiniGame(int outcome, const std::string& openedKey = "") {
        if (!openedKey.empty()) {
            host.store()->setBoolForKey(openedKey, true);
            host.store()->flush();
        }
        miniGameUnlockState = outcome;
        host.director()->popScene();
        host.step();
    }
};

}  // namespace salontest
