#pragma once

#include <cstddef>

namespace engine {

// Reference-counted base of every engine object.
//
//   auto* sprite = new MyNode();   // count 1, owned by the caller
//   sprite->autorelease();         // the pool releases it at the end of the frame
//   parent->addChild(sprite);      // the parent retains it
//
// A new object has a count of 1. A release that reaches 0 deletes the object at once.
// Reference counts are touched only on the game-loop thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return referenceCount_; }

    // Number of Ref objects alive in this process (for leak checks in tests).
    static std::size_t liveCount();

protected:
    Ref();

private:
    unsigned int referenceCount_ = 1;
};

// Retains `ref` and hands it back, for a member that keeps an autoreleased object:
//   items = retained(Array::create());        // released later with releaseAndClear(items)
template <class T>
T* retained(T* ref) {
    if (ref)
        ref->retain();
    return ref;
}

// Lets go of the reference `ref` holds, if any, and clears it.
template <class T>
void releaseAndClear(T*& ref) {
    if (ref)
        ref->release();
    ref = nullptr;
}

// Retains `ref` for the lifetime of the guard; the release may delete it right after the scope.
class RefGuard {
public:
    explicit RefGuard(Ref* ref) : ref_(ref) {
        if (ref_)
            ref_->retain();
    }
    ~RefGuard() {
        if (ref_)
            ref_->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

private:
    Ref* ref_;
};

}  // namespace engine
