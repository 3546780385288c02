#pragma once

// The hand-written skeleton of the skeletal tests (skeletal_files/), copied into a temporary
// asset folder with its page picture: four 32 × 32 quarters, red (hand), green (hand_alt),
// blue (mesh) and white (sleeve).
//
// Bones: root at the origin; upper at (100, 50) turned 90°, 60 long; lower 60 along upper, so
// at (100, 110), turned 90° with it. "swing" (1.0 s) turns upper a further 0 → 90° and fires
// "beat" (int 7, float 0.25, no text) at 0.5 s; "hop" (0.5 s) holds root at x 0 until 0.25 s
// (stepped), then moves it 100 → 200, and sets upper to 90 + 240 = 330°.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/skeletal/SkeletonNode.h"
#include "support/TestHost.h"

namespace skeletaltests {

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

class SkeletalTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = host.useTemporaryAssetRoot();
        const std::filesystem::path files =
            std::filesystem::path(SALON_SOURCE_DIR) / "tests/engine/skeletal_files";
        for (const auto& entry : std::filesystem::directory_iterator(files))
            std::filesystem::copy_file(entry.path(), root_ + entry.path().filename().string());
        engine::Image page(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                page.setPixel(x, y, y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite));
        }
        ASSERT_TRUE(page.saveToPNG(root_ + "fixture.png"));
    }

    engine::SkeletonNode* load(const std::string& json = "fixture.json",
                               const std::string& atlas = "fixture.atlas") {
        return engine::SkeletonNode::createWithFile(json, atlas, 1.0f);
    }

    // Every callback of `node` as a line, in the order they came.
    void record(engine::SkeletonNode* node) {
        node->setStartListener([this, node](int track) {
            calls.push_back("start " + std::string(node->getCurrentAnimationName(track)));
        });
        node->setEndListener([this](int) { calls.push_back("end"); });
        node->setCompleteListener(
            [this](int, int loops) { calls.push_back("complete " + std::to_string(loops)); });
        node->setEventListener([this](int, const engine::SkeletonEvent& event) {
            calls.push_back("event " + std::string(event.name) + " " + std::to_string(event.intValue) + " " +
                            std::to_string(event.floatValue) + " " +
                            (event.stringValue ? event.stringValue : "none"));
        });
    }

    std::vector<std::string> takeCalls() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    testsupport::TestHost host;
    std::vector<std::string> calls;
    std::string root_;
};

}  // namespace skeletaltests
