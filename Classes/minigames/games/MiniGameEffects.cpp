/*
 * Wraps the engine's audio and action calls so that games can start a sound, a rising label or a
 * frame animation in one call.
 */
#include "minigames/games/MiniGameEffects.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"

unsigned int MiniGameEffects::playSound(const std::string& file) {
    return engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

engine::Sprite* MiniGameEffects::flyUpAndFade(engine::Node* parent, const std::string& file,
                                              const engine::Vec2& position, int z, float rise,
                                              float seconds) {
    // Rising and fading follow each other, so the whole effect lasts twice `seconds`: 0.3 gives
    // 0.6 s. `rise` is relative to `position`.
    engine::Sprite* label = MiniGameUtil::addPicture(parent, file, position, z);
    if (label)
        label->runAction(engine::Sequence::create(engine::MoveBy::create(seconds, {0, rise}),
                                                  engine::FadeOut::create(seconds)));
    return label;
}

engine::Animate* MiniGameEffects::animate(const std::vector<std::string>& files, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : files)
        animation->addSpriteFrameWithFile(file);
    animation->setDelayPerUnit(delay);
    return engine::Animate::create(animation);
}
