/*
 * Tests how a listener that receives touches in batches shares input with listeners that are asked
 * about one touch at a time. A layer records each batch in a journal, and the listeners on two
 * nodes drawn above it write to the same journal, so its order shows who heard what and when.
 * Input goes through the simulated touch source, followed by a host step before the journal is
 * compared.
 */
#include <string>
#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/Layer.h"
#include "events_fixture.h"

using engine::EventListenerTouchAllAtOnce;
using engine::Touch;
using engine::Vec2;
using eventstest::EventsTest;
using eventstest::Journal;
using testsupport::TouchProbe;

namespace {

// A layer whose all-at-once handlers write "<phase> <touch ids>" into a journal.
class TouchesLayer : public engine::Layer {
public:
    static TouchesLayer* create(Journal* journal) {
        TouchesLayer* layer = engine::createAutoreleased<TouchesLayer>();
        layer->journal_ = journal;
        return layer;
    }
    void onTouchesBegan(const std::vector<Touch*>& touches) override { hear("all began", touches); }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { hear("all moved", touches); }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { hear("all ended", touches); }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { hear("all cancelled", touches); }

private:
    // Writes one line per call, not per touch, so the grouping stays visible: fingers 0 and 1
    // delivered together would read "all began 0 1".
    void hear(const std::string& what, const std::vector<Touch*>& touches) {
        std::string line = what;
        for (Touch* touch : touches)
            line += " " + std::to_string(touch->getId());
        journal_->push_back(line);
    }
    Journal* journal_ = nullptr;
};

class AllAtOnce : public EventsTest {
protected:
    // The base setup has to run first, since it provides the scene used here. The listener is tied
    // to the layer, so its turn follows the layer's place in the scene and pausing the layer
    // silences it.
    void SetUp() override {
        EventsTest::SetUp();
        layer = TouchesLayer::create(&journal);
        scene->addChild(layer, 0);
        eventstest::dispatcher()->addEventListenerWithSceneGraphPriority(
            EventListenerTouchAllAtOnce::createBoundTo(layer), layer);
        // Drawn above the layer: asked first.
        passer = addNode(scene, 1);
        // The highest of the three, so its listener is asked before the passer's.
        swallower = addNode(scene, 2);
    }

    Journal journal;
    TouchesLayer* layer = nullptr;
    engine::Node* passer = nullptr;
    engine::Node* swallower = nullptr;
};

}  // namespace

TEST_F(AllAtOnce, GetsOnlyTheTouchesNoSwallowingListenerClaimsAfterEveryOneByOneListener) {
    // The swallower takes finger 0 only; the passer claims every finger and lets it through.
    auto* swallowing = engine::EventListenerTouchOneByOne::create();
    swallowing->setSwallowTouches(true);
    // The answer decides who owns the finger. Returning true for 0 keeps that touch from everyone
    // below; returning false for 1 passes it on and means no later events of that finger arrive
    // here.
    swallowing->onTouchBegan = [this](Touch* touch) {
        journal.push_back("swallower asked " + std::to_string(touch->getId()));
        return touch->getId() == 0;
    };
    swallowing->onTouchEnded = [this](Touch* touch) {
        journal.push_back("swallower ended " + std::to_string(touch->getId()));
    };
    eventstest::dispatcher()->addEventListenerWithSceneGraphPriority(swallowing, swallower);
    TouchProbe middle(passer, "passer", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);

    // Finger 0 goes down first and up last, so it is held during the whole life of finger 1 and
    // would show up in the layer's batches if swallowing failed.
    input.touchBegan({100, 100}, 0);
    input.touchBegan({300, 100}, 1);
    input.touchMoved({310, 100}, 1);
    input.touchEnded({310, 100}, 1);
    input.touchEnded({100, 100}, 0);
    host.step();

    // Finger 0 leaves just the swallower's two lines. Finger 1 reaches the passer and then the
    // layer in each phase, because claiming without swallowing does not withhold it.
    EXPECT_EQ(journal,
              (Journal{"swallower asked 0", "swallower asked 1", "passer began", "all began 1",
                       "passer moved", "all moved 1", "passer ended", "all ended 1", "swallower ended 0"}));
}

TEST_F(AllAtOnce, APausedNodeGetsNothingAndACancelReachesItLikeAnEnd) {
    layer->pause();
    input.tap({100, 100});
    // The step happens while the layer is still paused, so the tap is used up and cannot turn up
    // after the resume.
    host.step();
    EXPECT_TRUE(journal.empty());

    layer->resume();
    input.touchBegan({100, 100}, 3);
    input.touchCancelled({100, 100}, 3);
    host.step();
    // The cancel arrives through its own handler and not as an end, and the finger keeps its id 3.
    EXPECT_EQ(journal, (Journal{"all began 3", "all cancelled 3"}));
}
