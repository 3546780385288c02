#pragma once

#include <functional>

#include "engine/core/Application.h"

namespace engine {
class Scene;
}

namespace testsupport {

// The application of engine-level tests: its launch builds one first scene and runs it.
// Its lifecycle callbacks do nothing.
class SceneLaunchApplication : public engine::Application {
public:
    explicit SceneLaunchApplication(std::function<engine::Scene*()> makeFirstScene);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::function<engine::Scene*()> makeFirstScene_;
};

}  // namespace testsupport
