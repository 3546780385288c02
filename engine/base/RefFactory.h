#pragma once

#include <new>
#include <utility>

namespace engine {

// Two-phase construction of a Ref subclass, the one shape every factory has:
// new T(), run its initialiser, then hand the object to the autorelease pool.
//
//   Hint* Hint::create(const std::string& file) {
//       return engine::createAutoreleased<Hint>(file);          // calls Hint::init(file)
//   }
//   Hint* Hint::createWithFile(const std::string& file) {
//       return engine::createAutoreleasedWith<Hint>([&](Hint& hint) { return hint.initWithFile(file); });
//   }
//
//   Trial* Trial::create() {
//       return engine::createAutoreleasedNoThrow<Trial>();      // null also when memory runs out
//   }
//
// Ownership: the result is autoreleased (the caller retains or adds it to keep it). When the
// initialiser answers false the object is deleted at once and the factory returns nullptr.
// T's default constructor must be reachable from here. Factories keep it protected and
// befriend the template (inside namespace engine without the qualifier):
//
//   template <typename Created, typename Initialise>
//   friend Created* engine::createAutoreleasedWith(Initialise&& initialise);

template <typename T, typename Initialise>
T* autoreleasedIfInitialised(T* object, Initialise&& initialise) {
    if (!object)
        return nullptr;
    if (!std::forward<Initialise>(initialise)(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <typename T, typename Initialise>
T* createAutoreleasedWith(Initialise&& initialise) {
    return autoreleasedIfInitialised(new T(), std::forward<Initialise>(initialise));
}

// Allocates with new (std::nothrow) and value-initialises, then init(args...).
template <typename T, typename... Args>
T* createAutoreleasedNoThrow(Args&&... args) {
    return autoreleasedIfInitialised(new (std::nothrow) T(),
                                     [&](T& object) { return object.init(std::forward<Args>(args)...); });
}

template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    return createAutoreleasedWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

}  // namespace engine
