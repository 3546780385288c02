#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "pictures_fixtures.h"
#include "support/TestHost.h"

namespace particlestest {

using Changes = std::vector<std::pair<std::string, std::string>>;

// Particle tests on a temporary asset folder holding the 8 × 8 picture "dot.png". Files are
// written from fixed settings with no variance (half a second of one particle a frame, each
// living a quarter second), changed key by key.
class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = host.useTemporaryAssetRoot();
        ASSERT_TRUE(
            picturetests::writeSolidPng(root_ + "dot.png", 8, 8, engine::Color4B(255, 255, 255, 255)));
    }

    void TearDown() override {
        if (emitter_)
            emitter_->release();
    }

    // Each change replaces the key's raw XML value, adds the key, or (with "") removes it.
    void writeParticleFile(const std::string& name, const Changes& changes) {
        Changes entries = {{"duration", "<real>0.5</real>"},
                           {"maxParticles", "<integer>100</integer>"},
                           {"emissionRate", "<real>60</real>"},
                           {"life", "<real>0.25</real>"},
                           {"texture", "<string>dot.png</string>"}};
        for (const auto& change : changes) {
            auto same = std::find_if(entries.begin(), entries.end(),
                                     [&](const auto& e) { return e.first == change.first; });
            if (same != entries.end())
                same->second = change.second;
            else
                entries.push_back(change);
        }
        std::ofstream file(root_ + name);
        file << "<plist version=\"1.0\"><dict>\n";
        for (const auto& entry : entries) {
            if (!entry.second.empty())
                file << "<key>" << entry.first << "</key>" << entry.second << "\n";
        }
        file << "</dict></plist>\n";
    }

    // Launches with the system from `file` in the first scene, at `position`. Made during launch,
    // so its first update is in frame 2. The fixture holds it, so it can be read after it left.
    engine::ParticleSystem* launchWith(const std::string& file, const engine::Vec2& position = {100, 200}) {
        bool launched = host.launchWithScene([&] {
            engine::Scene* scene = engine::Scene::create();
            emitter_ = engine::ParticleSystem::create(file);
            if (emitter_) {
                emitter_->retain();
                emitter_->setPosition(position);
                scene->addChild(emitter_);
            }
            return scene;
        });
        EXPECT_TRUE(launched);
        EXPECT_NE(emitter_, nullptr) << file;
        return emitter_;
    }

    testsupport::TestHost host;

private:
    std::string root_;
    engine::ParticleSystem* emitter_ = nullptr;
};

inline std::string real(double value) {
    return "<real>" + std::to_string(value) + "</real>";
}

inline std::string point(double x, double y) {
    return "<dict><key>x</key>" + real(x) + "<key>y</key>" + real(y) + "</dict>";
}

inline std::string color(double r, double g, double b, double a) {
    return "<dict><key>r</key>" + real(r) + "<key>g</key>" + real(g) + "<key>b</key>" + real(b) +
           "<key>a</key>" + real(a) + "</dict>";
}

}  // namespace particlestest
