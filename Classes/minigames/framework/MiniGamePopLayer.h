#pragma once

#include <initializer_list>
#include <type_traits>

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGamePopLayerCloseDelegate.h"
#include "sceneframework/TQPopLayer.h"

namespace MINIGAMEUI {

// The modal backdrop under every mini-game overlay and pop-up: the salon's backdrop (claims
// and swallows every touch while it and its ancestors are visible; self-dismissing unless told
// otherwise) that also records whether a touch ever reached it.
//
//   MINIGAMEUI::MiniGamePopLayer* backdrop = MINIGAMEUI::MiniGamePopLayer::create();
//   backdrop->setIsSelfDismiss(false);
//   MiniGameUtil::scaleLayerToLeftbottom(backdrop, kMiniGameSizeDevice);
//   overlay->addChild(backdrop);
//   ...
//   if (backdrop->isTouched()) start();
//
// Ownership as the salon's backdrop: the layer keeps its background picture alive until it has
// removed it, wherever that picture lives.
class MiniGamePopLayer : public TQUI::TQPopLayer, public MiniGamePopLayerCloseDelegate {
public:
    // With the swallowing touch listener.
    static MiniGamePopLayer* create();
    // The children up to the first null; no touch listener, so it blocks nothing.
    template <class... More, class = std::enable_if_t<(std::is_convertible_v<More, engine::Node*> && ...)>>
    static MiniGamePopLayer* create(engine::Node* child, More... more) {
        return createWithChildren({child, static_cast<engine::Node*>(more)...});
    }
    // The dialog builder of the salon's backdrop.
    static MiniGamePopLayer* create(const char* background, engine::Scene* scene, const char* titleBackground,
                                    const char* button1Normal, const char* button1Selected,
                                    const char* button2Normal, const char* button2Selected, const char* icon);

    // Set by the first touch that reaches the layer; never cleared.
    bool isTouched() const { return touched; }

    using TQUI::TQPopLayer::closeView;
    void closeView(engine::Node* sender) override;
    bool onTouchBegan(engine::Touch* touch) override;

    std::string getDescription() const override;

protected:
    MiniGamePopLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    static MiniGamePopLayer* createWithChildren(std::initializer_list<engine::Node*> children);

    bool touched = false;
};

}  // namespace MINIGAMEUI
