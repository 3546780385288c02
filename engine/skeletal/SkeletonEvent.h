#pragma once

namespace engine {

// What an event listener gets: the event's name and the values its key carries (the event's
// defaults where the key sets none). `stringValue` is null when it has no text. The pointers
// live until the listener returns.
struct SkeletonEvent {
    const char* name = nullptr;
    int intValue = 0;
    float floatValue = 0;
    const char* stringValue = nullptr;
};

}  // namespace engine
