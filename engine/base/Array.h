#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An ordered array of objects that retains its elements: an element stays alive while it is
// in the array, whoever else lets go of it. Factories return autoreleased arrays.
//
//   Array* arrows = Array::create();
//   arrows->addObject(arrow);                  // retained until removed or the array dies
//   for (Ref* item : *arrows->snapshot()) {    // the snapshot keeps them alive meanwhile
//       if (done(item)) arrows->removeObject(item);
//   }
//
// Do not add or remove elements while iterating the array itself; iterate a snapshot.
class Array : public Ref {
public:
    static constexpr ssize_t NOT_FOUND = -1;
    using const_iterator = std::vector<Ref*>::const_iterator;

    static Array* create();
    static Array* createWithCapacity(ssize_t capacity);
    ~Array() override;

    // A null object is refused with a log line.
    void addObject(Ref* object);
    // 0 <= index <= count(); otherwise refused with a log line.
    void insertObject(Ref* object, ssize_t index);

    // Removes the first occurrence by identity; an absent object is ignored.
    void removeObject(Ref* object);
    void removeObjectAtIndex(ssize_t index);
    void removeAllObjects();

    ssize_t getIndexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const;
    ssize_t count() const { return static_cast<ssize_t>(objects_.size()); }
    // Null (and a log line) when out of range.
    Ref* getObjectAtIndex(ssize_t index) const;
    // Null when empty.
    Ref* getLastObject() const;

    const_iterator begin() const { return objects_.begin(); }
    const_iterator end() const { return objects_.end(); }

    // An autoreleased copy holding its own references to the same elements.
    Array* snapshot() const;

private:
    Array() = default;
    bool isValidIndex(ssize_t index) const { return index >= 0 && index < count(); }

    std::vector<Ref*> objects_;
};

}  // namespace engine
