/*
 * Keeps entries in a list for insertion order and a hash index from key to list position for
 * lookup. Every change must update both together. The dictionary holds one reference per stored
 * value, taken in setObject and given back on replacement or removal.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace engine {

Dictionary* Dictionary::create() {
    auto* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        log("engine: refused to set a null object for key \"%s\"", key.c_str());
        return;
    }
    // Retained before the old value is released, so setting the same object again under its key
    // cannot destroy it in between.
    object->retain();
    auto found = index_.find(key);
    if (found == index_.end()) {
        entries_.push_back(Entry{key, object});
        // List iterators stay valid while other entries come and go, so the index can keep them.
        index_.emplace(key, std::prev(entries_.end()));
        return;
    }
    // The new value is in place before the release, so a destructor that looks up this key finds
    // the replacement.
    Ref* previous = found->second->object;
    found->second->object = object;
    previous->release();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second->object;
}

std::string Dictionary::valueForKey(const std::string& key) const {
    Ref* object = objectForKey(key);
    // A missing key gives a null object, on which every dynamic_cast yields null, so it falls
    // through to the empty string.
    if (auto* string = dynamic_cast<String*>(object))
        return string->getString();
    if (auto* boxed = dynamic_cast<Bool*>(object))
        return boxed->description();
    if (auto* boxed = dynamic_cast<Integer*>(object))
        return boxed->description();
    if (auto* boxed = dynamic_cast<Double*>(object))
        return boxed->description();
    return "";
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = index_.find(key);
    if (found == index_.end())
        return;
    Ref* object = found->second->object;
    // Unlink first: the release may run a destructor that looks at this dictionary.
    entries_.erase(found->second);
    index_.erase(found);
    object->release();
}

void Dictionary::removeAllObjects() {
    std::list<Entry> removed;
    // The entries are detached and the index cleared before any release, so a destructor that
    // reaches back here finds a consistent, empty dictionary.
    removed.swap(entries_);
    index_.clear();
    for (const Entry& entry : removed)
        entry.object->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.push_back(entry.key);
    return keys;
}

}  // namespace engine
