/*
 * Launches an application by building a scene with the supplied factory and handing it to the
 * director.
 */
#include "support/SceneLaunchApplication.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace testsupport {

SceneLaunchApplication::SceneLaunchApplication(std::function<engine::Scene*()> makeFirstScene)
    : makeFirstScene_(std::move(makeFirstScene)) {}

bool SceneLaunchApplication::applicationDidFinishLaunching() {
    engine::Scene* scene = makeFirstScene_();
    // Without a scene the launch reports failure, and the director is not asked to run anything.
    if (!scene)
        return false;
    engine::Director::getInstance()->runWithScene(scene);
    return true;
}

}  // namespace testsupport
