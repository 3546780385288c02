#pragma once

#include <string>

namespace engine {
class Scene;
}

// The developer trial scenes the runner can open with --scene, by class name.
//
//   if (TrialScenes::has("SpineTestB")) engine::Scene* scene = TrialScenes::create("SpineTestB");
class TrialScenes {
public:
    static bool has(const std::string& name);
    // The names, comma-separated, for messages.
    static std::string names();
    // A new scene of that class; null for an unknown name or a scene that cannot be made.
    static engine::Scene* create(const std::string& name);

    TrialScenes() = delete;
};
