/*
 * Answers HTTP sends from a table of scripted results, timed in the director's frames. start()
 * looks up the answer and either completes it on the spot or parks it in a queue; a tick posted to
 * the scheduler completes parked answers as they come due and posts itself again while some wait.
 * The queue is shared so that a tick can hold it weakly: once the transport is gone, a tick still
 * posted finds nothing and stops.
 */
#include "support/ScriptedHttpTransport.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace testsupport {

using engine::Director;

ScriptedHttpTransport::Answer ScriptedHttpTransport::Answer::after(int frameCount) const {
    Answer answer = *this;
    answer.frames = frameCount;
    return answer;
}

ScriptedHttpTransport::Answer ScriptedHttpTransport::status(long code, const std::string& body) {
    Answer answer;
    answer.result.succeeded = true;
    answer.result.responseCode = code;
    answer.result.body.assign(body.begin(), body.end());
    return answer;
}

ScriptedHttpTransport::Answer ScriptedHttpTransport::failure(const std::string& error, long code) {
    Answer answer;
    answer.result.responseCode = code;
    answer.result.error = error;
    return answer;
}

ScriptedHttpTransport::ScriptedHttpTransport() : queue_(std::make_shared<Queue>()) {}

ScriptedHttpTransport::~ScriptedHttpTransport() {
    std::vector<Pending> pending;
    // Swapped out first, so a completion that touches the queue cannot disturb this loop.
    pending.swap(queue_->pending);
    for (Pending& transfer : pending) {
        Result cancelled;
        cancelled.error = CANCELLED;
        transfer.complete(std::move(cancelled));
    }
}

void ScriptedHttpTransport::script(const std::string& url, Answer answer) {
    answers_[url] = std::move(answer);
}

void ScriptedHttpTransport::start(Transfer transfer, Completion complete) {
    requestedUrls_.push_back(transfer.url);
    Answer answer = answerFor(transfer);
    uint64_t due =
        Director::getInstance()->getTotalFrames() + static_cast<uint64_t>(std::max(answer.frames, 0));
    // A completion made now lands in the next hand-off pass, so only later answers wait. Sent in
    // frame 10 after that frame's pass, after(3) is due in 13: the tick of 11 leaves it and the
    // tick of 12 completes it.
    if (due <= nextHandOffFrame()) {
        complete(std::move(answer.result));
        return;
    }
    queue_->pending.push_back(Pending{due, std::move(answer.result), std::move(complete)});
    if (!queue_->tickPosted)
        postTick(queue_);
}

ScriptedHttpTransport::Answer ScriptedHttpTransport::answerFor(const Transfer& transfer) const {
    auto found = answers_.find(transfer.url);
    if (found == answers_.end())
        return failure(NO_ANSWER);
    Answer answer = found->second;
    // A body of exactly maxBodySize still passes; a larger one fails but keeps its response code.
    if (answer.result.succeeded && answer.result.body.size() > transfer.maxBodySize) {
        answer.result.succeeded = false;
        answer.result.body.clear();
        answer.result.error = BODY_TOO_LARGE;
    }
    return answer;
}

// The frame whose hand-off pass runs what is posted now: this one while its pass is ahead.
uint64_t ScriptedHttpTransport::nextHandOffFrame() {
    Director* director = Director::getInstance();
    uint64_t frame = director->getTotalFrames();
    bool passAhead = frame > 0 && director->getCurrentPhase() < engine::FramePhase::HandOff;
    return passAhead ? frame : frame + 1;
}

void ScriptedHttpTransport::postTick(const std::shared_ptr<Queue>& queue) {
    queue->tickPosted = true;
    std::weak_ptr<Queue> weakQueue = queue;
    Director::getInstance()->getScheduler()->post([weakQueue] { tick(weakQueue); });
}

// Runs in a hand-off pass and completes what is due in the next one, where the client's
// delivery lands. Reposts itself while transfers wait.
void ScriptedHttpTransport::tick(const std::weak_ptr<Queue>& weakQueue) {
    std::shared_ptr<Queue> queue = weakQueue.lock();
    if (!queue)
        return;
    // Cleared before the completions run: one that starts a new transfer may post the next tick
    // itself, and the check at the end then avoids a second.
    queue->tickPosted = false;
    uint64_t nextPass = Director::getInstance()->getTotalFrames() + 1;
    auto& pending = queue->pending;
    auto later = std::stable_partition(pending.begin(), pending.end(), [nextPass](const Pending& transfer) {
        return transfer.frame <= nextPass;
    });
    // Due transfers leave the queue before they complete, since a completion may call start() and
    // grow the vector. The stable partition keeps them in send order.
    std::vector<Pending> due(std::make_move_iterator(pending.begin()), std::make_move_iterator(later));
    pending.erase(pending.begin(), later);
    for (Pending& transfer : due)
        transfer.complete(std::move(transfer.result));
    if (!pending.empty() && !queue->tickPosted)
        postTick(queue);
}

}  // namespace testsupport
