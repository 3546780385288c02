/*
 * Builds a hint sprite from a picture and gives it one of two endless action loops, a blink in
 * place or a press-and-drag. The loader returns the sprite without starting either, so the caller
 * adds it, places it and then picks an animation. With the durations below, a blink cycle lasts
 * 1.0 s and a drag cycle 1.45 s.
 */
#include "salon/GR_PromptSp.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"

namespace {

constexpr float kBlinkFadeIn = 0.3f;
constexpr float kBlinkShown = 0.1f;
constexpr float kBlinkFadeOut = 0.5f;
constexpr float kBlinkHidden = 0.1f;

constexpr float kPressTilt = -15.0f;
constexpr float kPressTime = 0.2f;
constexpr float kPressHold = 0.1f;
constexpr float kDragTime = 0.6f;
constexpr float kDragHold = 0.3f;
constexpr float kReturnTime = 0.05f;
constexpr float kCycleRest = 0.2f;

// The finger's tip is its top-left corner.
const engine::Vec2 kFingerTip(0.0f, 1.0f);

}  // namespace

GR_PromptSp* GR_PromptSp::spriteWithFileName(const char* file) {
    // The null test comes first, so a null name fails like a missing picture and is not passed to
    // initWithFile.
    GR_PromptSp* prompt = engine::createAutoreleasedWith<GR_PromptSp>(
        [&](GR_PromptSp& made) { return file && made.initWithFile(file); });
    if (!prompt)
        engine::log("GR_PromptSp: picture \"%s\" cannot be loaded; no hint", file ? file : "(null)");
    return prompt;
}

void GR_PromptSp::promptPlayBlinkAnimation() {
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kBlinkFadeIn), engine::DelayTime::create(kBlinkShown),
        engine::FadeOut::create(kBlinkFadeOut), engine::DelayTime::create(kBlinkHidden), nullptr)));
}

void GR_PromptSp::promptPlayMoveAnimaton(const engine::Vec2& from, const engine::Vec2& to) {
    setAnchorPoint(kFingerTip);
    // RotateBy adds its tilt to the current angle, so each cycle has to end at 0 degrees; without
    // this RotateTo the finger would lean -15, then -30, then -45. Spawn runs the turn and the
    // move side by side.
    engine::FiniteTimeAction* backToStart = engine::Spawn::create(
        engine::RotateTo::create(kReturnTime, 0.0f), engine::MoveTo::create(kReturnTime, from), nullptr);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(kPressTime, kPressTilt), engine::DelayTime::create(kPressHold),
        engine::MoveTo::create(kDragTime, to), engine::DelayTime::create(kDragHold), backToStart,
        engine::DelayTime::create(kCycleRest), nullptr)));
}
