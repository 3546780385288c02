#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "core/SalonApp.h"
#include "engine/platform/HttpClient.h"
#include "game/core/CoreTestSupport.h"
#include "support/ScriptedHttpTransport.h"
#include "support/TestHost.h"

namespace coretest {

// The game launched on a 640 x 960 frame and stepped past its first frame, with a network
// that fails every request at the next frame (so the launch's configuration requests settle at
// a known frame and counts of live objects stay exact). Header-only.
class LaunchedSalonTest : public testing::Test {
protected:
    void SetUp() override {
        engine::HttpClient::getInstance()->setTransport(
            std::make_shared<testsupport::ScriptedHttpTransport>());
        beforeLaunch();
        host.setFrameSize({640, 960});
        ASSERT_TRUE(launchSalon(host));
        host.step();
    }

    // Runs before launch: assets, Java side.
    virtual void beforeLaunch() {}
    // An asset folder whose picture table lacks `missing`, so those pictures cannot be loaded.
    void useAssetsWithout(const std::set<std::string>& missing) {
        const std::string root = host.useTemporaryAssetRoot();
        std::ifstream table(testsupport::TestHost::repositoryAssetRoot() + "picture-sizes.tsv");
        std::ofstream copy(root + "picture-sizes.tsv");
        std::string line;
        while (std::getline(table, line)) {
            if (!missing.count(line.substr(0, line.find('\t'))))
                copy << line << '\n';
        }
    }

    SalonApp app;
    testsupport::TestHost host;
};

}  // namespace coretest
