#pragma once

// Which thread runs the frame loop, as learnt by code that only ever runs there (refreshes and
// HTTP responses). Requests may be sent only from that thread; until it is known, no thread
// counts as it, so a caller hands its work to the loop instead. Safe on any thread.
class GameLoopThread {
public:
    GameLoopThread() = delete;

    static void adoptCurrent();
    static bool isCurrent();
};
