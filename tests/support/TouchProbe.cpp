/*
 * Attaches a one-by-one touch listener to a node and sends its four callbacks through hear(),
 * which stores the touch, writes to an optional journal and then runs the test's action for that
 * phase. Probes given the same journal append to it in turn, so its lines show the order in which
 * touches reached them. The constructor registers the listener and the destructor removes it,
 * since its callbacks capture the probe itself.
 */
#include "support/TouchProbe.h"

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

using engine::Touch;

namespace testsupport {

TouchProbe::TouchProbe(engine::Node* node, std::string name, std::vector<std::string>* journal, Claim claim,
                       Swallow swallow)
    : name_(std::move(name)),
      journal_(journal),
      claims_(claim == CLAIMS),
      listener_(engine::EventListenerTouchOneByOne::create()) {
    // The probe's own reference keeps listener_ valid for the destructor, even when the node and
    // its registration have gone first.
    listener_->retain();
    listener_->setSwallowTouches(swallow == SWALLOWS);
    listener_->onTouchBegan = [this](Touch* touch) {
        hear(Touch::Phase::Began, touch);
        return claims_;
    };
    listener_->onTouchMoved = [this](Touch* touch) { hear(Touch::Phase::Moved, touch); };
    listener_->onTouchEnded = [this](Touch* touch) { hear(Touch::Phase::Ended, touch); };
    listener_->onTouchCancelled = [this](Touch* touch) { hear(Touch::Phase::Cancelled, touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                                  node);
}

TouchProbe::~TouchProbe() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

// One action is kept per phase, so a second call for the same phase replaces the first.
void TouchProbe::on(Touch::Phase phase, std::function<void(Touch*)> action) {
    actions_[phase] = std::move(action);
}

void TouchProbe::hear(Touch::Phase phase, Touch* touch) {
    // Recording comes first, so an action that reads records() already finds its own touch as the
    // last entry.
    records_.push_back({phase, touch->getId(), touch->getLocation(), touch->getLocationInView()});
    if (journal_)
        journal_->push_back(name_ + " " + phaseName(phase));
    // find() is used because operator[] would insert an empty function for a phase without an
    // action, and calling that throws.
    auto action = actions_.find(phase);
    if (action != actions_.end())
        action->second(touch);
}

std::vector<Touch::Phase> TouchProbe::phases() const {
    std::vector<Touch::Phase> phases;
    for (const Record& record : records_)
        phases.push_back(record.phase);
    return phases;
}

const char* TouchProbe::phaseName(Touch::Phase phase) {
    switch (phase) {
        case Touch::Phase::Began:
            return "began";
        case Touch::Phase::Moved:
            return "moved";
        case Touch::Phase::Ended:
            return "ended";
        case Touch::Phase::Cancelled:
            return "cancelled";
    }
    return "?";
}

}  // namespace testsupport
