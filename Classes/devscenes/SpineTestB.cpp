/*
 * Shows a looping skeleton with a row of text items that switch its animation. init loads and
 * dresses the skeleton, then addStrokeMenu gives each item its index as a tag, and
 * menuChangeClothesCallback turns that tag back into an animation name. The skeleton has to exist
 * before the menu, since the callback uses it unchecked.
 */
#include "devscenes/SpineTestB.h"

#include <vector>

#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/skeletal/SkeletonNode.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

namespace {

constexpr const char* kSkeletonFile = "Skeletal_animation/swim/skeleton.json";
constexpr const char* kAtlasFile = "Skeletal_animation/swim/swim.atlas";
// Labels and animation names are matched by index, and kStrokeCount bounds both arrays: a new
// stroke needs an entry in each and a higher count.
constexpr const char* kStrokeNames[] = {"自由泳", "蛙泳", "仰泳", "蝶泳"};
constexpr const char* kStrokes[] = {"swim_ziyouyong", "swim_wayong", "swim_yangyong", "swim_dieyong"};
constexpr int kStrokeCount = 4;
constexpr float kSkeletonY = 300.0f;
constexpr float kMenuBelowTop = 140.0f;
constexpr float kMenuPadding = 20.0f;
constexpr int kMenuZ = 1;

}  // namespace

SpineTestB* SpineTestB::create() {
    return engine::createAutoreleasedNoThrow<SpineTestB>();
}

engine::Scene* SpineTestB::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool SpineTestB::init() {
    if (!Layer::init())
        return false;
    skeleton = TrialSkeleton::addLogging(this, kSkeletonFile, kAtlasFile, kSkeletonY);
    if (!skeleton)
        return false;
    skeleton->setSkin("rw1");
    skeleton->setAnimation(0, "yongyi_0_normal", true);
    // A step of zero time applies the skin and the first pose at once, without moving the
    // animation on.
    skeleton->update(0);
    // The node already advances itself every frame; asking again changes nothing.
    skeleton->scheduleUpdate();
    addStrokeMenu();
    return true;
}

void SpineTestB::addStrokeMenu() {
    std::vector<engine::MenuItem*> items;
    for (int stroke = 0; stroke < kStrokeCount; ++stroke) {
        auto* item = engine::MenuItemLabel::createWithSystemFont(
            kStrokeNames[stroke], this, menu_handler(SpineTestB::menuChangeClothesCallback));
        // A label that cannot be made is skipped, but the others keep their tags: without the
        // second, the tags are 0, 2 and 3, and each still picks its own stroke.
        if (!item)
            continue;
        item->setTag(stroke);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(kMenuPadding);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // In a window of 960 by 640 the row is centred at (480, 500).
    menu->setPosition(0.5f * window.width, window.height - kMenuBelowTop);
    addChild(menu, kMenuZ);
}

void SpineTestB::menuChangeClothesCallback(engine::Ref* sender) {
    // An animation changes only what it has keys for, so without this reset, parts moved by the
    // last stroke could stay bent in the next.
    skeleton->setToSetupPose();
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A null sender, or one that is not a node, gets -1 and so fails the range check; the pose has
    // been reset by then all the same.
    const int tag = item ? item->getTag() : -1;
    if (tag >= 0 && tag < kStrokeCount)
        skeleton->setAnimation(0, kStrokes[tag], true);
}
