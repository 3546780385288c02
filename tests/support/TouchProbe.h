#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/events/Touch.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

namespace testsupport {

// A one-by-one touch listener on a node that records every touch reaching it.
//
//   std::vector<std::string> journal;
//   TouchProbe front(button, "front", &journal);          // claims and swallows
//   TouchProbe back(panel, "back", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
//   host.input().tap({320, 480});
//   host.step();
//   EXPECT_EQ(journal, (std::vector<std::string>{"front began", "front ended"}));
//
// The probe's listener lives while the probe or its node does; the probe removes it when it
// goes. The node need not outlive the probe.
class TouchProbe {
public:
    enum Claim { CLAIMS, DECLINES };
    enum Swallow { SWALLOWS, LETS_THROUGH };

    struct Record {
        engine::Touch::Phase phase;
        int id;
        engine::Vec2 location;
        engine::Vec2 locationInView;
    };

    TouchProbe(engine::Node* node, std::string name, std::vector<std::string>* journal = nullptr,
               Claim claim = CLAIMS, Swallow swallow = SWALLOWS);
    TouchProbe(const TouchProbe&) = delete;
    TouchProbe& operator=(const TouchProbe&) = delete;
    ~TouchProbe();

    // Runs `action` whenever `phase` reaches the probe, after recording it (for began: before
    // the claim is returned).
    void on(engine::Touch::Phase phase, std::function<void(engine::Touch*)> action);
    void onBegan(std::function<void(engine::Touch*)> action) {
        on(engine::Touch::Phase::Began, std::move(action));
    }

    const std::vector<Record>& records() const { return records_; }
    std::vector<engine::Touch::Phase> phases() const;
    engine::EventListenerTouchOneByOne* listener() const { return listener_; }

    // "began", "moved", "ended" or "cancelled".
    static const char* phaseName(engine::Touch::Phase phase);

private:
    void hear(engine::Touch::Phase phase, engine::Touch* touch);

    std::string name_;
    std::vector<std::string>* journal_;
    bool claims_;
    std::vector<Record> records_;
    std::map<engine::Touch::Phase, std::function<void(engine::Touch*)>> actions_;
    engine::EventListenerTouchOneByOne* listener_;
};

}  // namespace testsupport
