#pragma once

#include <functional>

#include "engine/events/EventListener.h"

namespace engine {

// Gets every key press and release, whatever other keyboard listeners do (nothing swallows
// keys). Key codes are the engine's own: KEY_BACK is the back button (Escape on the desktop).
//
//   auto* listener = EventListenerKeyboard::create();
//   listener->onKeyPressed = [this](int key) { if (key == EventListenerKeyboard::KEY_BACK) goBack(); };
//   dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
//
// Ownership: autoreleased by create(); the dispatcher retains it once registered.
class EventListenerKeyboard : public EventListener {
public:
    static constexpr int KEY_BACK = 6;
    static constexpr int KEY_MENU = 16;

    static EventListenerKeyboard* create();

    // Either callback is enough.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
