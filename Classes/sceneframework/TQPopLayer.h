#pragma once

#include <initializer_list>
#include <type_traits>

#include "engine/actions/CallFuncWithNode.h"
#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/ui/LayerColor.h"
#include "sceneframework/PopLayerCloseDelegate.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace TQUI {

// The modal backdrop of the salon's dialogs: a transparent window-sized layer that claims and
// swallows every touch while it and its ancestors are visible. Unless self-dismiss is turned
// off, the first touch removes it (and is still swallowed).
//
//   TQUI::TQPopLayer* modal = TQUI::TQPopLayer::create();
//   modal->setIsSelfDismiss(false);
//   dialog->addChild(modal, -1);
//
// It also builds a simple dialog (background picture, title bar with back and close buttons,
// icon) and calls an optional selector on a target when it enters and leaves the stage.
// Ownership: the background picture may live in another scene; the layer keeps it alive until
// it has removed it.
class TQPopLayer : public engine::LayerColor, public PopLayerCloseDelegate {
public:
    // With the swallowing touch listener.
    static TQPopLayer* create();
    // The children up to the first null; no touch listener, so it blocks nothing.
    template <class... More, class = std::enable_if_t<(std::is_convertible_v<More, engine::Node*> && ...)>>
    static TQPopLayer* create(engine::Node* child, More... more) {
        return createWithChildren({child, static_cast<engine::Node*>(more)...});
    }
    // The dialog builder. Every argument may be null; without a title background the back,
    // close and icon arguments are ignored. With a scene the background picture goes into
    // that scene, cover-scaled; otherwise into the layer, unscaled.
    static TQPopLayer* create(const char* background, engine::Scene* scene, const char* titleBackground,
                              const char* backNormal, const char* backSelected, const char* closeNormal,
                              const char* closeSelected, const char* icon);
    ~TQPopLayer() override;

    bool init() override;
    bool initWithChildren(std::initializer_list<engine::Node*> children);

    virtual engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    // Retained.
    virtual void setBackgroundSprite(engine::Sprite* sprite);
    virtual engine::Rect getTouchFrame() const { return touchFrame; }
    virtual void setTouchFrame(const engine::Rect& frame) { touchFrame = frame; }
    virtual engine::Rect getUnTouchFrame() const { return unTouchFrame; }
    virtual void setUnTouchFrame(const engine::Rect& frame) { unTouchFrame = frame; }
    virtual bool getIsSelfDismiss() const { return isSelfDismiss; }
    virtual void setIsSelfDismiss(bool selfDismiss) { isSelfDismiss = selfDismiss; }
    virtual engine::Ref* getTarget() const { return callbackTarget; }
    // Not retained: the target outlives the layer.
    virtual void setTarget(engine::Ref* target) { callbackTarget = target; }
    virtual engine::NodeCallSelector getOnExitSelector() const { return onExitSelector; }
    virtual void setOnExitSelector(engine::NodeCallSelector selector) { onExitSelector = selector; }
    virtual engine::NodeCallSelector getOnEnterSelector() const { return onEnterSelector; }
    virtual void setOnEnterSelector(engine::NodeCallSelector selector) { onEnterSelector = selector; }
    void closeView(engine::Ref* sender) override;

    // Removes the layer and, wherever it lives, its background picture.
    void removeFromParentAndCleanup(bool cleanup) override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Replaces the title bar (anchored top-left at the top of the window); null when the
    // picture cannot be made.
    engine::Sprite* setTitleBackground(const char* file);
    // Centres an icon on the title bar; nothing without a title bar.
    void setIcon(const char* file);
    void goBackCallBack(engine::Ref* sender);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQPopLayer() = default;
    // What the dialog builder adds to an initialised layer.
    void addDialogParts(const char* background, engine::Scene* scene, const char* titleBackground,
                        const char* backNormal, const char* backSelected, const char* closeNormal,
                        const char* closeSelected, const char* icon);

private:
    enum class TitleEdge { Left, Right };

    static TQPopLayer* createWithChildren(std::initializer_list<engine::Node*> children);
    void placeBackground(const char* file, engine::Scene* scene);
    void addTitleButton(const char* normal, const char* selected, TitleEdge edge);
    void removeBackgroundSprite();
    void callOn(engine::NodeCallSelector selector);

    engine::Sprite* iconSprite = nullptr;
    engine::Sprite* titleBackground = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    // Kept for callers; the layer's own touch handling does not read them.
    engine::Rect touchFrame;
    engine::Rect unTouchFrame;
    bool isSelfDismiss = true;
    engine::Ref* callbackTarget = nullptr;
    engine::NodeCallSelector onExitSelector = nullptr;
    engine::NodeCallSelector onEnterSelector = nullptr;
};

}  // namespace TQUI
