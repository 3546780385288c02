/*
 * Launches the game on frames of several shapes and checks the window size and content scale
 * factor that result. The table's rows run as separate tests, and the frame is set on the host
 * before launch because the design area is computed from it. A separate test launches as an iPad,
 * where a search path is added and the scale factor is 1 instead of 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "game/core/CoreTestSupport.h"

using testsupport::TestHost;

// The design size, the two globals and the art resolution the launch fixes from the frame.
namespace {

struct GeometryRow {
    engine::Size frame;
    engine::Size design;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// GeometryRow.
void PrintTo(const GeometryRow& row, std::ostream* out) {
    *out << row.frame.width << " x " << row.frame.height << " -> " << row.design.width << " x "
         << row.design.height;
}

// Test names may hold only letters, digits and underscores, so the casts drop the decimals:
// "Frame720x1280".
std::string rowName(const testing::TestParamInfo<GeometryRow>& info) {
    const engine::Size& frame = info.param.frame;
    return "Frame" + std::to_string(static_cast<int>(frame.width)) + "x" +
           std::to_string(static_cast<int>(frame.height));
}

bool hasIpadSearchPath() {
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    return std::any_of(paths.begin(), paths.end(),
                       [](const std::string& path) { return path.find("ipad") != std::string::npos; });
}

class LaunchGeometry : public testing::TestWithParam<GeometryRow> {
protected:
    SalonApp app;
    TestHost host;
};

TEST_P(LaunchGeometry, TheDesignAreaTakesTheFramesAspectAndTheArtIsHalfResolution) {
    EXPECT_EQ(kSizeDevice, engine::Size(640, 960));
    host.setFrameSize(GetParam().frame);
    ASSERT_TRUE(coretest::launchSalon(host));

    engine::Size window = host.director()->getWinSize();
    EXPECT_FLOAT_EQ(window.width, GetParam().design.width);
    // The table's 1137.78 is rounded from 640 * 1280 / 720 = 1137.777..., hence the tolerance.
    EXPECT_NEAR(window.height, GetParam().design.height, 0.005);
    EXPECT_EQ(kSizeDevice, window);
    EXPECT_EQ(kMiniGameSizeDevice, window);
    EXPECT_EQ(host.director()->getContentScaleFactor(), 0.5f);
    EXPECT_FALSE(hasIpadSearchPath());
}

// A frame narrower than 2:3 keeps width 640 (1080 x 2160 gives height 640 * 2 = 1280); a wider one
// keeps height 960 (1536 x 2048 gives width 960 * 0.75 = 720).
INSTANTIATE_TEST_SUITE_P(Frames, LaunchGeometry,
                         testing::Values(GeometryRow{{720, 1280}, {640, 1137.78f}},
                                         GeometryRow{{1080, 2160}, {640, 1280}},
                                         GeometryRow{{1536, 2048}, {720, 960}},
                                         GeometryRow{{640, 960}, {640, 960}}),
                         rowName);

TEST(LaunchOnIpad, AddsTheIpadSearchPathLastAndKeepsFullResolution) {
    SalonApp app;
    TestHost host;
    // The same frame in the table above gets no such path, so the platform decides, not the size.
    engine::Application::getInstance()->setTargetPlatform(engine::Platform::IPad);
    host.setFrameSize({1536, 2048});
    ASSERT_TRUE(coretest::launchSalon(host));

    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_NE(paths.back().find("ipad"), std::string::npos) << paths.back();
    EXPECT_EQ(host.director()->getContentScaleFactor(), 1.0f);
}

}  // namespace
