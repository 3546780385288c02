#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

namespace actionstest {

inline uint64_t frameNow() {
    return engine::Director::getInstance()->getTotalFrames();
}

// A node that logs every position it is given, can run code from a timer or its update, and
// reports its destruction.
class Probe : public engine::Node {
public:
    static Probe* create() {
        auto* probe = new Probe();
        probe->init();
        probe->autorelease();
        return probe;
    }
    ~Probe() override {
        if (destroyed)
            *destroyed = true;
    }

    void setPosition(const engine::Vec2& position) override {
        positions.emplace_back(frameNow(), position);
        Node::setPosition(position);
    }
    void update(float) override {
        if (onUpdate)
            onUpdate();
    }
    void fire(float) {
        if (onTimer)
            onTimer();
    }
    // Runs `fn` from a one-shot timer, in the next frame's timer pass.
    void runFromTimer(std::function<void()> fn) {
        onTimer = std::move(fn);
        scheduleOnce(timer_selector(Probe::fire), 0.0f);
    }

    std::vector<std::pair<uint64_t, engine::Vec2>> positions;
    std::function<void()> onTimer;
    std::function<void()> onUpdate;
    bool* destroyed = nullptr;

private:
    Probe() = default;
};

// Named events and the frames they happened in.
class Events {
public:
    engine::CallFunc* mark(const std::string& name) {
        return engine::CallFunc::create([this, name] { record(name); });
    }
    void record(const std::string& name) { frames_[name].push_back(frameNow()); }
    const std::vector<uint64_t>& of(const std::string& name) { return frames_[name]; }

private:
    std::map<std::string, std::vector<uint64_t>> frames_;
};

// A running first scene, stepped in exact 1/60 s frames.
class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        host.step();  // the first scene is running from here on
        scene = host.runningScene();
        ASSERT_TRUE(scene && scene->isRunning());
    }
    Probe* addProbe(engine::Node* parent = nullptr) {
        Probe* probe = Probe::create();
        (parent ? parent : scene)->addChild(probe);
        return probe;
    }
    // Runs `fn` in the next frame's input phase, as a touch handler would; returns that frame.
    uint64_t duringNextInputPhase(std::function<void()> fn) {
        engine::Director::getInstance()->queueInputEvent(std::move(fn));
        host.step();
        return host.frame();
    }
    // Steps `frames` frames and reads `value` after each.
    template <class T>
    std::vector<T> sample(int frames, const std::function<T()>& value) {
        std::vector<T> values;
        for (int i = 0; i < frames; ++i) {
            host.step();
            values.push_back(value());
        }
        return values;
    }

    testsupport::TestHost host;
    engine::Scene* scene = nullptr;
    Events events;
};

}  // namespace actionstest
