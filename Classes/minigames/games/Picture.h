#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

// One cell of the find-the-odd-picture grid: an empty sprite at its layer's origin whose one
// child, the picture, carries the cell's position.
//
//   Picture* cell = Picture::create(MiniGameUtil::getFindDiffPath("a2.png"));
//   if (engine::Sprite* image = cell->getImage()) image->setPosition(centre);
//
// Ownership: autoreleased; the picture is its child.
class Picture : public engine::Sprite {
public:
    // A picture that cannot be loaded is left out with one log line: the cell is then empty
    // and cannot be tapped.
    static Picture* create(const std::string& picturePath);
    ~Picture() override = default;

    bool init(const std::string& picturePath);
    engine::Sprite* getImage() const { return image; }

protected:
    Picture() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    engine::Sprite* image = nullptr;
};
