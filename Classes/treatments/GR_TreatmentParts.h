#pragma once

class UI_CheerfulBalloon;
class UI_CheerfulBalloonDelegate;
class UI_GoToUnlockToolTipLayer;
class UI_GoToUnlockToolTipLayerDelegate;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Pieces every treatment scene builds the same way: the bobbing arrow under its hidden done
// button, the locked tool's tip over the running scene, and the end-of-treatment celebration.
//
//   GR_TreatmentParts::addBobbingArrow(doneButton);                  // may be null
//   GR_TreatmentParts::openToolTip(brush, 3, this);                  // null when it cannot be made
//   GR_TreatmentParts::openCelebration(uiLayer, this);
//
// A piece that cannot be made is logged and left out. Delegates are not owned: the scene that
// passes itself outlives what it opens.
class GR_TreatmentParts {
public:
    GR_TreatmentParts() = delete;
    static constexpr int kToolTipZ = 130;
    static constexpr int kCelebrationZ = 160;

    // "jiantou 2.png" hung from the middle of the button's bottom edge at z 5, bobbing 15 points
    // down and back forever (0.1 s each way, 0.1 s still after each).
    static engine::Sprite* addBobbingArrow(engine::Node* button);
    // The tool tip for a tool of the treatment of `stageNumber`, on the running scene at z 130.
    static UI_GoToUnlockToolTipLayer* openToolTip(engine::Node* tool, int stageNumber,
                                                  UI_GoToUnlockToolTipLayerDelegate* delegate);
    // The celebration on `layer` at z 160.
    static UI_CheerfulBalloon* openCelebration(engine::Node* layer, UI_CheerfulBalloonDelegate* delegate);
};
