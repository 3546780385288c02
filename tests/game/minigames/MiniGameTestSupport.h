#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/salon/LockTipTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameScrollView.h"
#include "minigames/framework/MiniGameUtil.h"
#include "support/NodeFinder.h"
#include "support/TestHost.h"
#include "support/TestMiniGame.h"

// Helpers shared by the mini-game framework's tests; header-only, so each program carries its
// own.
namespace minigametest {

using salontest::centreOf;
using salontest::effectsPlayed;
using salontest::framesFor;

inline std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

inline std::size_t buttonSounds() {
    return effectsPlayed("button.wav");
}

// The digits a picture label shows, read from its glyphs' picture names ("…_7.png" is 7).
inline std::string digitsOf(const engine::Node* label) {
    std::string digits;
    for (engine::Node* child : label->getChildren()) {
        const std::string name = static_cast<engine::Sprite*>(child)->getTextureName();
        digits += name.substr(name.size() - 5, 1);
    }
    return digits;
}

// Taps the start of the pre-game screen on top and runs until the test game has entered (null
// when it never does).
inline testsupport::TestMiniGame* startShownGame(testsupport::TestHost& host) {
    host.input().tap(centreOf(host.findByPicture(common("start.png")).at(0)));
    host.step();
    host.stepUntil([&host] { return host.findFirst<testsupport::TestMiniGame>() != nullptr; }, 40);
    return host.findFirst<testsupport::TestMiniGame>();
}

// The grid of a hub scene, its cells by game id, and the hub's close button.
class HubView {
public:
    explicit HubView(engine::Node* hubScene) : scene(hubScene) {}

    MiniGameMainPage* page() const {
        std::vector<MiniGameMainPage*> pages = testsupport::NodeFinder::allOfType<MiniGameMainPage>(scene);
        return pages.empty() ? nullptr : pages.front();
    }
    MiniGameScrollView* grid() const {
        std::vector<MiniGameScrollView*> grids =
            testsupport::NodeFinder::allOfType<MiniGameScrollView>(scene);
        return grids.empty() ? nullptr : grids.front();
    }
    std::vector<engine::MenuItem*> cells() const {
        std::vector<engine::MenuItem*> found;
        if (!grid() || !grid()->getCellMenu())
            return found;
        for (engine::Node* child : grid()->getCellMenu()->getChildren())
            found.push_back(static_cast<engine::MenuItem*>(child));
        return found;
    }
    engine::MenuItem* cell(int id) const {
        for (engine::MenuItem* item : cells()) {
            if (item->getTag() == id)
                return item;
        }
        return nullptr;
    }
    engine::Sprite* close() const {
        std::vector<engine::Sprite*> found = testsupport::NodeFinder::byPicture(scene, common("guanbi1.png"));
        return found.empty() ? nullptr : found.front();
    }
    bool cellsEnabled() const {
        bool enabled = grid()->getCellMenu()->isEnabled();
        for (engine::MenuItem* item : cells())
            enabled = enabled && item->isEnabled();
        return enabled;
    }
    bool anyCellEnabled() const {
        bool enabled = grid()->getCellMenu()->isEnabled();
        for (engine::MenuItem* item : cells())
            enabled = enabled || item->isEnabled();
        return enabled;
    }

    engine::Node* scene;
};

// The game launched on a 640 x 960 frame with a treatment stand-in running; hubs and pre-game
// screens are pushed over it as the salon's buttons do, from an input phase.
class MiniGameTest : public salontest::LockTipTest {
protected:
    void TearDown() override { miniGameUnlockState = kMiniGameUnlockIdle; }

    // Pushes the scene in the next frame's input phase (that frame is returned), and runs it.
    uint64_t pushInInput(const std::function<engine::Scene*()>& make) {
        host.director()->queueInputEvent([make, this] { host.director()->pushScene(make()); });
        host.step();
        return host.frame();
    }
    // A hub over the treatment, its grid built.
    HubView openHub(bool keepPropInfo = true) {
        pushInInput([keepPropInfo] { return MiniGameMainPage::scene(4, keepPropInfo); });
        host.step();
        return HubView(host.runningScene());
    }
    HubView hubAt(std::size_t depth) const { return HubView(host.sceneStack().at(depth)); }
    void tap(const engine::Vec2& point) {
        host.input().tap(point);
        host.step();
    }
    void tapCell(const HubView& hub, int id) { tap(centreOf(hub.cell(id))); }
    // The start button of the pre-game screen on top.
    engine::Vec2 startButton() const { return centreOf(host.findByPicture(common("start.png")).at(0)); }
    bool shows(const std::string& picture) const { return !host.findByPicture(picture).empty(); }
};

}  // namespace minigametest
