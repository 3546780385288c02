#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

// The games' sprites of their own classes, made from one picture each. A picture that cannot
// be loaded gives no sprite and one log line naming it (as MiniGameUtil::addPicture does), so
// the game leaves that element out instead of using a null.
//
//   Ball* ball = GameSpriteFactory::create<Ball>(MiniGameUtil::getBreakOutPath("qiu.png"));
//   engine::Size size = GameSpriteFactory::sizeOf(ball);   // zero for none
//
// Ownership: the sprite is autoreleased; T befriends engine::createAutoreleasedWith.
class GameSpriteFactory {
public:
    GameSpriteFactory() = delete;

    template <class T>
    static T* create(const std::string& file) {
        T* sprite = engine::createAutoreleasedWith<T>([&](T& made) { return made.initWithFile(file); });
        if (!sprite)
            engine::log("MiniGameUtil: the picture \"%s\" cannot be made; left out", file.c_str());
        return sprite;
    }

    static engine::Size sizeOf(const engine::Node* node) {
        return node ? node->getContentSize() : engine::Size(0, 0);
    }
};
