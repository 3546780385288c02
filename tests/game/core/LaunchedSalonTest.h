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

// Before launch: an asset folder holding only the picture table, without the rows of `missing`,
// so those pictures cannot be loaded.
inline void useAssetsWithout(testsupport::TestHost& host, const std::set<std::string>& missing) {
    const std::string root = host.useTemporaryAssetRoot();
    std::ifstream table(testsupport::TestHost::repositoryAssetRoot() + "picture-sizes.tsv");
    std::ofstream copy(root + "picture-sizes.tsv");
    std::string line;
    while (std::getline(table, line)) {
        if (!missing.count(line.substr(0, line.find('\t'))))
            copy << line << '\n';
    }
}

// Launches the game on a 640 x 960 frame and steps its first frame. Unscripted requests fail at
// the next frame, so the launch's configuration requests settle at a known frame and counts of
// live objects stay exact.
inline void launchOnQuietNetwork(testsupport::TestHost& host) {
    engine::HttpClient::getInstance()->setTransport(std::make_shared<testsupport::ScriptedHttpTransport>());
    host.setFrameSize({640, 960});
    ASSERT_TRUE(launchSalon(host));
    host.step();
}

// The game launched by launchOnQuietNetwork, for a whole test. Header-only.
class LaunchedSalonTest : public testing::Test {
protected:
    void SetUp() override {
        beforeLaunch();
        ASSERT_NO_FATAL_FAILURE(launchOnQuietNetwork(host));
    }

    // Runs before launch: assets, Java side.
    virtual void beforeLaunch() {}
    void useAssetsWithout(const std::set<std::string>& missing) { coretest::useAssetsWithout(host, missing); }

    SalonApp app;
    testsupport::TestHost host;
};

}  // namespace coretest
