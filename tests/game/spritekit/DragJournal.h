/*
 * Records drag callbacks so that a test can compare their order and their senders afterwards.
 * Every override goes through note, which appends to both lists at once, so entry i of one belongs
 * to entry i of the other; the touch itself is not kept.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "spritekit/KVTouchableSprite.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

namespace spritekittest {

// Writes down every drag report, in order, with the sprite that sent it.
class DragJournal : public KVTouchableSpriteDelegate {
public:
    void didStartMovingSprite(KVTouchableSprite* sprite) override {
        // Noted before onStart runs, so reports triggered from inside the callback land after this
        // "start". An empty onStart is skipped because calling it would throw.
        note("start", sprite);
        if (onStart)
            onStart(sprite);
    }
    void didMoveSprite(KVTouchableSprite* sprite) override { note("move", sprite); }
    void didEndMovingSprite(KVTouchableSprite* sprite) override { note("end", sprite); }
    void didStartMovingSpriteWithTouch(KVTouchableSprite* sprite, engine::Touch*) override {
        note("start+touch", sprite);
    }
    void didMoveSpriteWithTouch(KVTouchableSprite* sprite, engine::Touch*) override {
        note("move+touch", sprite);
    }
    void didEndMovingSpriteWithTouch(KVTouchableSprite* sprite, engine::Touch*) override {
        note("end+touch", sprite);
    }

    void clear() {
        reports.clear();
        senders.clear();
    }

    std::vector<std::string> reports;
    std::vector<KVTouchableSprite*> senders;
    // Runs inside the plain start report.
    std::function<void(KVTouchableSprite*)> onStart;

private:
    void note(const char* report, KVTouchableSprite* sprite) {
        reports.push_back(report);
        senders.push_back(sprite);
    }
};

}  // namespace spritekittest
