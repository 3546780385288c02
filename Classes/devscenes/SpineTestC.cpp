/*
 * Shows a skeleton looping one animation and swaps an attachment on it at each tap. The tap
 * listener set up in init steps the debug view first and then calls changeDress, which relies on
 * init having loaded the skeleton.
 */
#include "devscenes/SpineTestC.h"

#include <string>

#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/platform/RandomSource.h"
#include "engine/skeletal/SkeletonNode.h"

namespace {

constexpr const char* kSkeletonFile = "ipad/armature/skeleton_2.json";
constexpr const char* kAtlasFile = "ipad/armature/three.atlas";
constexpr const char* kDressSlot = "dress_5";
// The drawn names run from "dress_1" to "dress_4", so a higher count needs attachments to match.
// "dress_5" above names the slot, not a fifth choice.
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
    TrialSceneParts::addTitle(this);
    skeleton = TrialSkeleton::addLogging(this, kSkeletonFile, kAtlasFile, kSkeletonY);
    if (!skeleton)
        return false;
    skeleton->setAnimation(0, "hug", true);
    TrialSkeleton::cycleDebugViewOnTaps(this, skeleton, [this] { changeDress(); });
    return true;
}

void SpineTestC::changeDress() {
    // The remainder is 0 to 3 and the 1 shifts it to 1 to 4: a draw of 7 gives "dress_4", a draw
    // of 8 "dress_1". The same dress can come up twice running.
    const int dress = engine::RandomSource::getInstance().randomInteger() % kDresses + 1;
    skeleton->setAttachment(kDressSlot, "dress_" + std::to_string(dress));
}

void SpineTestC::menuCloseCallback(engine::Ref*) {
    engine::Director::getInstance()->end();
}
