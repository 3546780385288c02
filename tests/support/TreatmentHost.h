#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "salon/GR_WelcomePeopleTalkDelegate.h"
#include "salon/UI_CheerfulBalloonDelegate.h"
#include "salon/UI_GoToMiniGameTipLayerDelegate.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayerDelegate.h"
#include "sceneframework/TQIAPScene.h"

class UI_CheerfulBalloon;
class UI_GoToMiniGameTipLayer;

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace testsupport {

// A treatment scene's stand-in for the salon's widgets: it opens them the way the treatment
// scenes do and answers their reports the way the treatment scenes do, recording each report.
//
//   host.director()->replaceScene(TreatmentHost::scene());
//   host.step();
//   TreatmentHost* treatment = host.findFirst<TreatmentHost>();
//   treatment->showStageTip(3);                     // on itself at z 20, itself as delegate
//   ...
//   EXPECT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
//
// Its answers: a stage opened shows the talk pop-up (1, true, true) on itself at z 20; the
// celebration's end passes stage 1 and replaces the scene by the result scene with the
// customer; a tool opened or a talk closed is only recorded.
class TreatmentHost : public TQIAPScene,
                      public UI_CheerfulBalloonDelegate,
                      public UI_GoToMiniGameTipLayerDelegate,
                      public UI_GoToUnlockToolTipLayerDelegate,
                      public GR_WelcomePeopleTalkDelegate {
public:
    struct Call {
        std::string operation;
        uint64_t frame;
        engine::Node* target;
    };

    // A new autoreleased scene holding one host.
    static engine::Scene* scene();
    static TreatmentHost* create();

    // Each returns the widget it added (null when it could not be made).
    UI_GoToMiniGameTipLayer* showStageTip(int stage);
    // On the running scene at z 130.
    UI_GoToUnlockToolTipLayer* showToolTip(engine::Node* target, UnlockToolType type, int stageNumber);
    UI_CheerfulBalloon* showCelebration();
    // The treated customer: a portrait in the middle that keeps turning.
    engine::Sprite* addCustomer();

    void CheerfulBalloonActionEnd() override;
    void unlockStageSucceeded() override;
    void unlockToolSucceeded(engine::Node* target) override;
    void closeLevelTipAlert() override;

    const std::vector<Call>& calls() const { return calls_; }
    std::size_t callsTo(const std::string& operation) const;
    engine::Sprite* customer() const { return customer_; }

protected:
    TreatmentHost() = default;

private:
    void record(const char* operation, engine::Node* target = nullptr);

    std::vector<Call> calls_;
    engine::Sprite* customer_ = nullptr;
};

}  // namespace testsupport
