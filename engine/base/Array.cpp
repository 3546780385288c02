/*
 * Stores object pointers in a vector and keeps one reference for each slot. Insertions go through
 * insertObject, which retains, and removals take the pointer out of the vector before releasing
 * it. An object added twice therefore holds two references and has to be removed twice.
 */
#include "engine/base/Array.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Array* Array::create() {
    auto* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(ssize_t capacity) {
    Array* array = create();
    // A negative capacity is raised to zero, since converting it to an unsigned size would ask for
    // an enormous reservation.
    array->objects_.reserve(static_cast<std::size_t>(std::max<ssize_t>(capacity, 0)));
    return array;
}

Array::~Array() {
    removeAllObjects();
}

void Array::addObject(Ref* object) {
    insertObject(object, count());
}

void Array::insertObject(Ref* object, ssize_t index) {
    if (!object) {
        log("engine: refused to add a null object to an array");
        return;
    }
    // An index equal to count() is allowed and appends, which is how addObject works.
    if (index < 0 || index > count()) {
        log("engine: refused to insert into an array of %zd objects at index %zd", count(), index);
        return;
    }
    object->retain();
    objects_.insert(objects_.begin() + index, object);
}

void Array::removeObject(Ref* object) {
    // An absent object is filtered out here, so removeObjectAtIndex does not log a refusal for it.
    ssize_t index = getIndexOfObject(object);
    if (index != NOT_FOUND)
        removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(ssize_t index) {
    if (!isValidIndex(index)) {
        log("engine: refused to remove index %zd from an array of %zd objects", index, count());
        return;
    }
    Ref* object = objects_[static_cast<std::size_t>(index)];
    // Erase first: the release may run a destructor that looks at this array.
    objects_.erase(objects_.begin() + index);
    object->release();
}

void Array::removeAllObjects() {
    // The elements move to a local vector first, so a destructor run by a release sees an empty
    // array and cannot disturb this loop.
    std::vector<Ref*> removed;
    removed.swap(objects_);
    for (Ref* object : removed)
        object->release();
}

ssize_t Array::getIndexOfObject(const Ref* object) const {
    // Compares pointers, not contents: two equal boxed values at different addresses do not match.
    auto found = std::find(objects_.begin(), objects_.end(), object);
    return found == objects_.end() ? NOT_FOUND : found - objects_.begin();
}

bool Array::containsObject(const Ref* object) const {
    return getIndexOfObject(object) != NOT_FOUND;
}

Ref* Array::getObjectAtIndex(ssize_t index) const {
    if (!isValidIndex(index)) {
        log("engine: index %zd out of range of an array of %zd objects", index, count());
        return nullptr;
    }
    // The pointer comes without an extra reference; a caller that needs it beyond its removal must
    // retain it.
    return objects_[static_cast<std::size_t>(index)];
}

Ref* Array::getLastObject() const {
    return objects_.empty() ? nullptr : objects_.back();
}

Array* Array::snapshot() const {
    // The exact capacity avoids regrowth, and addObject takes the copy's own reference to each
    // element.
    Array* copy = createWithCapacity(count());
    for (Ref* object : objects_)
        copy->addObject(object);
    return copy;
}

}  // namespace engine
