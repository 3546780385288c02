#pragma once

#include <sys/types.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A map from string keys to objects that retains its values and iterates in insertion
// order (replacing a key's value keeps its place). Factories return autoreleased objects.
//
//   Dictionary* states = PlistReader::readFile("StateChange.plist");
//   for (const auto& entry : *states) use(entry.key, entry.object);
//   auto* idle = states->objectForKeyAs<Dictionary>("idle");   // null if missing or not one
class Dictionary : public Ref {
public:
    struct Entry {
        std::string key;
        Ref* object;
    };
    using const_iterator = std::list<Entry>::const_iterator;

    static Dictionary* create();
    ~Dictionary() override;

    // A null object is refused with a log line.
    void setObject(Ref* object, const std::string& key);
    // Null when missing.
    Ref* objectForKey(const std::string& key) const;
    // Null when missing or of another type.
    template <typename T>
    T* objectForKeyAs(const std::string& key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    // A String's text, or a boxed bool, integer or double's description; "" otherwise.
    std::string valueForKey(const std::string& key) const;

    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    // In insertion order.
    std::vector<std::string> allKeys() const;
    ssize_t count() const { return static_cast<ssize_t>(entries_.size()); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Dictionary() = default;

    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine
