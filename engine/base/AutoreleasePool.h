#pragma once

#include <vector>

namespace engine {

class Ref;

// The one pool of the game loop. Each autorelease() hands it one reference; drain()
// releases them all (the director drains it at the end of every frame). The pool owns
// exactly the references it was handed and nothing else.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* ref);
    // Releases every pending reference, including ones added while draining.
    void drain();
    bool contains(const Ref* ref) const;
    std::size_t size() const { return pending_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> pending_;
};

}  // namespace engine
