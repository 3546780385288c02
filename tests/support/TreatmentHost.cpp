/*
 * Opens the salon's pop-ups with itself as their delegate, then logs each report they send back
 * before answering it. Two reports lead further: an opened stage brings up the talk, and the end
 * of the celebration writes the passed stage to GameSharedService and replaces the scene. The log
 * in calls_ holds the reports in order of arrival, each with its frame, so a test can check both
 * what was reported and when.
 */
#include "support/TreatmentHost.h"

#include <algorithm>

#include "core/GameSharedService.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

namespace testsupport {

namespace {

// The stage tip and the talk share 20 on the host, so whichever was added later lies on top, and
// the celebration at 160 covers both. The tool tip's 130 is ranked among the running scene's
// children instead.
constexpr int kStageTipZ = 20;
constexpr int kToolTipZ = 130;
constexpr int kCelebrationZ = 160;
constexpr int kTalkZ = 20;
constexpr int kCustomer = 1;
constexpr int kFinishedStage = 1;

engine::Director* director() {
    return engine::Director::getInstance();
}

}  // namespace

engine::Scene* TreatmentHost::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

TreatmentHost* TreatmentHost::create() {
    auto* host = new TreatmentHost();
    if (!host->init()) {
        delete host;
        return nullptr;
    }
    host->autorelease();
    return host;
}

UI_GoToMiniGameTipLayer* TreatmentHost::showStageTip(int stage) {
    UI_GoToMiniGameTipLayer* tip = UI_GoToMiniGameTipLayer::create(kCustomer, stage);
    if (!tip)
        return nullptr;
    tip->setGoToMiniGameTipDelegate(this);
    addChild(tip, kStageTipZ);
    return tip;
}

UI_GoToUnlockToolTipLayer* TreatmentHost::showToolTip(engine::Node* target, UnlockToolType type,
                                                      int stageNumber) {
    UI_GoToUnlockToolTipLayer* tip = UI_GoToUnlockToolTipLayer::create(target, type, stageNumber);
    if (!tip)
        return nullptr;
    tip->setGoToUnlockToolTipLayerDelegate(this);
    // The parent is the running scene, not the host, so the director must already be running one
    // when this is called.
    director()->getRunningScene()->addChild(tip, kToolTipZ);
    return tip;
}

UI_CheerfulBalloon* TreatmentHost::showCelebration() {
    UI_CheerfulBalloon* celebration = UI_CheerfulBalloon::create();
    if (!celebration)
        return nullptr;
    celebration->setCheerfulBalloonDelegate(this);
    addChild(celebration, kCelebrationZ);
    return celebration;
}

engine::Sprite* TreatmentHost::addCustomer() {
    // The host keeps a plain pointer and relies on the child list to hold the sprite. If the
    // picture can't be loaded, customer_ stays null.
    customer_ = engine::Sprite::create("ui_smtr_1.png");
    if (!customer_)
        return nullptr;
    customer_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(customer_, 1);
    // At 90 degrees a second, a full turn takes four seconds and the action never finishes by
    // itself.
    customer_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
    return customer_;
}

void TreatmentHost::CheerfulBalloonActionEnd() {
    record("CheerfulBalloonActionEnd");
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Both values are stored before GR_DisplayScene::scene() runs, so they are in place while the
    // result scene is being built. The pass flag goes to the service's current people index, not
    // to kCustomer.
    shared->setSceneId(kFinishedStage);
    shared->setIsPassLevelFirst(true, shared->getPeopleIndex());
    director()->replaceScene(GR_DisplayScene::scene(customer_, nullptr, nullptr));
}

void TreatmentHost::unlockStageSucceeded() {
    record("unlockStageSucceeded");
    GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(kCustomer, true, true);
    talk->setWelcomePlepleTalkDelegate(this);
    addChild(talk, kTalkZ);
}

void TreatmentHost::unlockToolSucceeded(engine::Node* target) {
    record("unlockToolSucceeded", target);
}

void TreatmentHost::closeLevelTipAlert() {
    record("closeLevelTipAlert");
}

// Counts exact, case-sensitive matches, so a misspelt name gives 0 rather than an error.
std::size_t TreatmentHost::callsTo(const std::string& operation) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(),
                      [&operation](const Call& call) { return call.operation == operation; }));
}

// Stamps the call with the director's total frame count. The target is stored without a reference,
// so an entry doesn't keep its node alive.
void TreatmentHost::record(const char* operation, engine::Node* target) {
    calls_.push_back({operation, director()->getTotalFrames(), target});
}

}  // namespace testsupport
