#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "game/core/LaunchedSalonTest.h"
#include "sceneframework/TQPopLayer.h"
#include "support/DialogHost.h"
#include "support/NodeFinder.h"
#include "support/TouchProbe.h"

// Helpers shared by the dialog tests; header-only, so each program carries its own.
namespace dialogtest {

constexpr const char* kClick = "sub_button.mp3";
constexpr const char* kCoinsKey = "My_Coins";

inline int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// The game launched with a dialog caller running, and a probe beneath its dialogs that claims
// and swallows whatever reaches it.
class DialogTest : public coretest::LaunchedSalonTest {
protected:
    void SetUp() override {
        LaunchedSalonTest::SetUp();
        if (HasFatalFailure())
            return;
        showCaller(testsupport::DialogHost::scene());
        host.step();
        caller = host.findFirst<testsupport::DialogHost>();
        ASSERT_NE(caller, nullptr);
        beneath = std::make_unique<testsupport::TouchProbe>(caller, "beneath");
    }

    // How the caller's scene comes on: in place of the title by default.
    virtual void showCaller(engine::Scene* scene) { host.director()->replaceScene(scene); }
    // Adds what `make` returns to the caller in the next frame's input phase, as a tap's
    // callback would, and steps that frame; `opened` is its number.
    template <class Dialog>
    Dialog* open(const std::function<Dialog*()>& make, int z = testsupport::DialogHost::kDialogZ) {
        Dialog* made = nullptr;
        opened = host.frame() + 1;
        host.atFrame(opened, engine::FramePhase::Input, [&] { made = caller->show(make(), z); });
        host.step();
        return made;
    }
    // Steps until frame `opened + frames` has run.
    void stepToFrame(uint64_t frames) {
        const uint64_t target = opened + frames;
        ASSERT_GE(target, host.frame());
        host.step(static_cast<int>(target - host.frame()));
    }
    // A tap delivered in the next frame's input phase, and that frame.
    void tap(const engine::Vec2& point) {
        host.input().tap(point);
        host.step();
    }
    void tapButton(const char* picture) {
        engine::MenuItemImage* item = button(picture);
        ASSERT_NE(item, nullptr) << picture;
        tap(centreOf(item));
    }

    engine::Sprite* picture(const std::string& name) const {
        const std::vector<engine::Sprite*> found = host.findByPicture(name);
        return found.empty() ? nullptr : found.front();
    }
    // The image button showing `normalPicture`.
    engine::MenuItemImage* button(const std::string& normalPicture) const {
        for (engine::Sprite* sprite : host.findByPicture(normalPicture)) {
            if (auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent()))
                return item;
        }
        return nullptr;
    }
    // The black backdrop on the first pop layer below `dialog`.
    static engine::LayerColor* backdropOf(engine::Node* dialog) {
        for (auto* layer : testsupport::NodeFinder::allOfType<engine::LayerColor>(dialog)) {
            if (dynamic_cast<TQUI::TQPopLayer*>(layer->getParent()))
                return layer;
        }
        return nullptr;
    }

    void storeCoins(int coins) {
        host.store()->setIntegerForKey(kCoinsKey, coins);
        host.store()->flush();
    }
    // What the store's file holds, read back as a relaunch would.
    int coinsOnDisk() {
        host.store()->reloadFromDisk();
        return host.store()->getIntegerForKey(kCoinsKey, 0);
    }
    static std::size_t clicks() {
        std::size_t count = 0;
        for (const engine::AudioCall& call : coretest::sounds().callsOf(engine::AudioCallKind::PlayEffect))
            count += call.file == kClick ? 1 : 0;
        return count;
    }
    std::size_t touchesBeneath() const {
        std::size_t began = 0;
        for (engine::Touch::Phase phase : beneath->phases())
            began += phase == engine::Touch::Phase::Began ? 1 : 0;
        return began;
    }
    template <class Dialog>
    std::size_t showing() const {
        return host.findAll<Dialog>().size();
    }

    testsupport::DialogHost* caller = nullptr;
    std::unique_ptr<testsupport::TouchProbe> beneath;
    uint64_t opened = 0;
};

}  // namespace dialogtest
