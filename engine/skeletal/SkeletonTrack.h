#pragma once

#include <deque>
#include <functional>

#include "engine/skeletal/SkeletonEvent.h"

namespace engine {

class SkeletalAnimation;
class SkeletonPose;
class SkeletonTrackEntry;

// One track of a skeleton: the current entry, the queue behind it and the entry mixing out,
// moved along by advances that report starts, ends, completions and events in time order.
// The timing rules (docs/skeletal.md):
// - times are track seconds in double; due times, keys and completions compare within 1e-6 s;
// - a start is reported at the next advance, never inside the call that set the entry; so
//   is the end of the started entry that call replaced; an entry replaced before it started
//   reports nothing;
// - a queued entry is due `delay` after the previous entry's start, or, for a delay ≤ 0, at
//   that start + its duration + the delay; within the advance that reaches it come the old
//   entry's events and completions up to that time, end (old), start (new), the new entry's
//   own start listener, then the new entry's events and completions for the rest;
// - a loop completes at each multiple of its duration; a one-shot completes once, then holds
//   its last pose and stays current until replaced;
// - during a mix the outgoing entry only poses; only bone values blend (rotation the short
//   way); attachments and colours follow the incoming entry at once.
//
// Ownership: the track retains its entries; callbacks must not change the track while it
// advances (the node defers such calls until the advance is over).
class SkeletonTrack {
public:
    struct Callbacks {
        std::function<void(int track)> start;
        std::function<void(int track)> end;
        std::function<void(int track, int loopCount)> complete;
        std::function<void(int track, const SkeletonEvent& event)> event;
        // Seconds of cross-fade between two animations; 0 cuts over at once.
        std::function<float(const SkeletalAnimation& from, const SkeletalAnimation& to)> mixDuration;
        // The skeleton data's events, for their names.
        std::function<const char*(int event)> eventName;
    };

    SkeletonTrack(int index, Callbacks callbacks);
    ~SkeletonTrack();
    SkeletonTrack(const SkeletonTrack&) = delete;
    SkeletonTrack& operator=(const SkeletonTrack&) = delete;

    // Replaces the current entry and clears the queue; the track retains `entry`.
    void setEntry(SkeletonTrackEntry* entry);
    // Queues `entry` after the last one.
    void queueEntry(SkeletonTrackEntry* entry);
    SkeletonTrackEntry* getCurrent() const { return current_; }
    // Track seconds advanced so far.
    double getTime() const { return time_; }

    // Moves the track `seconds` on (already scaled), reporting what happens on the way.
    void advance(double seconds);
    // Poses the bones and slots for the track's present time; nothing before a start.
    void applyTo(SkeletonPose& pose) const;

private:
    void reportPendingStart();
    void reportStart(SkeletonTrackEntry& entry);
    // The queue's front when it is due by `time`, else null.
    SkeletonTrackEntry* dueEntry(double time, double& dueAt) const;
    void switchToQueued(double at);
    // Events and completions of `entry` up to track time `time`.
    void reportUpTo(SkeletonTrackEntry& entry, double time);
    void mixOutOf(SkeletonTrackEntry* outgoing, SkeletonTrackEntry& incoming);
    void dropFinishedMix();
    static void releaseEntry(SkeletonTrackEntry*& entry);

    int index_;
    Callbacks callbacks_;
    double time_ = 0;
    SkeletonTrackEntry* current_ = nullptr;
    // A started entry replaced by setEntry, whose end the next advance reports.
    SkeletonTrackEntry* replaced_ = nullptr;
    SkeletonTrackEntry* mixingOut_ = nullptr;
    float mixDuration_ = 0;
    std::deque<SkeletonTrackEntry*> queue_;
};

}  // namespace engine
