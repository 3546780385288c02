#pragma once

namespace engine {

// A pointer that holds one reference to what it points at, so the object outlives every other
// owner (a parent that removes it, a pool that drains) until the handle lets go.
//
//   RefPtr<Sprite> tip;                          // empty
//   tip.reset(Sprite::create("tip.png"));        // retains it; the previous one is released
//   tip->removeFromParentAndCleanup(true);       // still alive: the handle keeps it
//   if (tip && tip->getParent()) ...             // safe to ask whatever happened to it
//   tip.reset();                                 // released, and deleted if nobody else has it
//
// Ownership: each non-empty handle owns one reference; a copy retains again, a move hands the
// reference over. T is a Ref subclass. Game-loop thread only, like every reference count.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* object) { reset(object); }
    RefPtr(const RefPtr& other) { reset(other.object_); }
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }
    ~RefPtr() { reset(); }

    // Retains the new object before releasing the old one, so reset(get()) is harmless.
    void reset(T* object = nullptr) {
        if (object)
            object->retain();
        T* previous = object_;
        object_ = object;
        if (previous)
            previous->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
