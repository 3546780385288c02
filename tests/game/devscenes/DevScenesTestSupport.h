#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/skeletal/SkeletonNode.h"
#include "game/core/CoreTestSupport.h"
#include "support/ScriptedHttpTransport.h"
#include "support/TestHost.h"

// Helpers shared by the trial scene tests; header-only, so each program carries its own.
namespace devscenestest {

// The world point at the middle of a node's content: where a finger taps it.
inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// The game launched on a 640 × 960 frame with a trial scene in place of the title before the
// first frame, as `salon --scene` does: the trial scene enters at frame 1, so its skeleton's
// advance n runs in frame n + 1.
class TrialSceneTest : public testing::Test {
protected:
    void launchWith(const std::function<engine::Scene*()>& makeScene) {
        // Unscripted requests fail at the next frame, so the launch's requests settle quietly.
        engine::HttpClient::getInstance()->setTransport(
            std::make_shared<testsupport::ScriptedHttpTransport>());
        host.setFrameSize({640, 960});
        ASSERT_TRUE(coretest::launchSalon(host));
        afterLaunch();
        engine::Scene* scene = makeScene();
        ASSERT_NE(scene, nullptr);
        host.director()->replaceScene(scene);
        host.step();
    }

    // Between the launch and the trial scene's making.
    virtual void afterLaunch() {}

    engine::SkeletonNode* skeleton() const { return host.findFirst<engine::SkeletonNode>(); }

    // The game's log lines (engine diagnostics left out) since the last call.
    std::vector<std::string> newGameLines() {
        std::vector<std::string> lines;
        const auto all = host.logs().gameLines();
        for (std::size_t i = seenLines_; i < all.size(); ++i)
            lines.push_back(all[i].text);
        seenLines_ = all.size();
        return lines;
    }

    testsupport::TestHost host;
    SalonApp app;

private:
    std::size_t seenLines_ = 0;
};

}  // namespace devscenestest
