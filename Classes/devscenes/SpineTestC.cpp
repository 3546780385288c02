#include "devscenes/SpineTestC.h"

#include <string>

#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/RandomSource.h"
#include "engine/skeletal/SkeletonNode.h"

namespace {

constexpr const char* kSkeletonFile = "ipad/armature/skeleton_2.json";
constexpr const char* kAtlasFile = "ipad/armature/three.atlas";
constexpr const char* kDressSlot = "dress_5";
constexpr int kDresses = 4;
constexpr float kSkeletonY = 200.0f;

}  // namespace

SpineTestC* SpineTestC::create() {
    return engine::createAutoreleasedNoThrow<SpineTestC>();
}

engine::Scene* SpineTestC::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool SpineTestC::init() {
    if (!Layer::init())
        return false;
    TrialSceneParts::addCloseButton(this, this, menu_handler(SpineTestC::menuCloseCallback));
    skeleton = TrialSkeleton::loadLogging(kSkeletonFile, kAtlasFile);
    if (!skeleton)
        return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    skeleton->setPosition(window.width / 2, kSkeletonY);
    addChild(skeleton);
    skeleton->setAnimation(0, "hug", true);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*) {
        TrialSkeleton::cycleDebugView(skeleton);
        changeDress();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    return true;
}

void SpineTestC::changeDress() {
    const int dress = engine::RandomSource::getInstance().randomInteger() % kDresses + 1;
    skeleton->setAttachment(kDressSlot, "dress_" + std::to_string(dress));
}

void SpineTestC::menuCloseCallback(engine::Ref*) {
    engine::Director::getInstance()->end();
}
