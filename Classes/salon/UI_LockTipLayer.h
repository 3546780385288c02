#pragma once

#include "engine/ui/MenuItem.h"
#include "sceneframework/TQIAPScene.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace TQUI {
class TQPopLayer;
}

// What the stage and tool lock tips share: the darkened modal backdrop, the board that pops
// up with its header, main button and close button, and the touch handling that finishes
// the pop-up at the first touch.
//
//   bool MyTip::init() {
//       if (!TQIAPScene::init()) return false;
//       BoardLayout layout{"unlock/h2.png", "unlock/gf1.png", "unlock/gf2.png",
//                          menu_handler(MyTip::play), menu_handler(MyTip::close)};
//       return buildBoard(0.0f, layout);   // false when the board picture cannot be loaded
//   }
//
// Touch order, front first: the board's menu, the tip's own listener (claims every touch
// without swallowing it), then the modal layer at z -1, which swallows it. The board is owned
// by the tip's tree; `board` is null once removed.
class UI_LockTipLayer : public TQIAPScene {
public:
    // The end of the board's pop-up.
    void bgDisplayFinishCallBack() { boardShown = true; }

    // A touch while the board still pops up brings it to full size in 0.1 s.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    struct BoardLayout {
        const char* header;
        const char* mainNormal;
        const char* mainPressed;
        engine::MenuHandler mainTap;
        engine::MenuHandler closeTap;
    };

    UI_LockTipLayer() = default;

    // Adds the modal layer with its backdrop and the board, which pops up `popUpDelay` seconds
    // after the tip's entry, and turns the tip's touch handling on. False (nothing added) when
    // the board picture cannot be loaded; a missing header or button is left out.
    bool buildBoard(float popUpDelay, const BoardLayout& layout);
    // Removes the board with its buttons; nothing when it is already gone.
    void removeBoard();
    static void playButtonSound();

    engine::Sprite* board = nullptr;
    bool boardShown = false;
    TQUI::TQPopLayer* modalLayer = nullptr;

private:
    void addModalLayerWithBackdrop();
    void addHeader(const char* picture);
    void addButtons(const BoardLayout& layout);
    void popUpBoard(float delay);
};
