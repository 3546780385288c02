#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

class CustomCBData;

// Start-up's companion for the remote configuration and the promotion list. It never joins the
// scene graph, so its timer goes straight to the engine's scheduler (a node-level schedule on
// a node that never runs would stay paused).
class WeakListener : public engine::Node {
public:
    static WeakListener* create();
    bool init() override;

    // Asks for a configuration refresh 0.4 s from now; a pending request is left in place.
    void refreshConfig();
    void doRefreshConfig(float);

    // The promotion list's installed-app test: asks the Java side about the entry's bundle id.
    static bool checkAppIsInstall(const CustomCBData& entry);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    WeakListener() = default;
};
