/*
 * Remembers one thread id in an atomic; a default id matches no running thread, so isCurrent stays
 * false until adoptCurrent runs.
 */
#include "remoteconfig/GameLoopThread.h"

#include <atomic>
#include <thread>

namespace {

std::atomic<std::thread::id>& loopThread() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void GameLoopThread::adoptCurrent() {
    loopThread().store(std::this_thread::get_id());
}

bool GameLoopThread::isCurrent() {
    return loopThread().load() == std::this_thread::get_id();
}
