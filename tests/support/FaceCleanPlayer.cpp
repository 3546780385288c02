/*
 * Drives the treatment scene through its fixed sequence of tools by dragging them onto targets it
 * looks up in the scene at that moment. playUpTo() walks the Step values in order and play() maps
 * each to one method, which assumes that the steps before it have already been played. A typical
 * step checks that its tool is live, works out a world point from the target's box or the picture
 * sizes, performs the drag, then steps frames until the scene makes the next tool live. That
 * closing wait is what lets the following step start with a usable tool.
 */
#include "support/FaceCleanPlayer.h"

#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "salon/GR_Element.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/TestHost.h"
#include "treatments/GR_FaceCleanScene.h"

using engine::Vec2;
using Face = GR_FaceCleanScene;

namespace testsupport {

namespace {

// Every step's scripted work is over well within this.
constexpr int kStepFrames = 600;

// A picture that can't be loaded gives a zero size, so the positions computed from it lose their
// size-dependent part.
engine::Size loadedSize(const char* picture) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
    return texture ? texture->getContentSize() : engine::Size();
}

// Null for an empty array is the signal that ends washEvery().
engine::Node* firstOf(const engine::Array* elements) {
    return elements->count() > 0 ? static_cast<engine::Node*>(elements->getObjectAtIndex(0)) : nullptr;
}

engine::Node* at(const engine::Array* elements, ssize_t index) {
    return index < elements->count() ? static_cast<engine::Node*>(elements->getObjectAtIndex(index))
                                     : nullptr;
}

}  // namespace

FaceCleanPlayer::FaceCleanPlayer(TestHost& host, GR_FaceCleanScene* scene)
    : host_(host), scene_(scene), hands_(host) {}

// Relies on the enumerators standing in playing order. Step::Towel has value 2, so Cleanser (0)
// and Shower (1) are played; Step::Cleanser plays nothing and Step::End plays all ten steps.
void FaceCleanPlayer::playUpTo(Step step) {
    for (int s = 0; s < static_cast<int>(step); ++s)
        play(static_cast<Step>(s));
}

void FaceCleanPlayer::play(Step step) {
    switch (step) {
        case Step::Cleanser:
            cleanse();
            break;
        case Step::Shower:
            wash();
            break;
        case Step::Towel:
            wipe();
            break;
        case Step::Cream:
            applyCream();
            break;
        case Step::Wax:
            wax();
            break;
        case Step::Ointment:
            spreadOintment();
            break;
        case Step::Pimple:
            liftPimples();
            break;
        case Step::Brush:
            paint();
            break;
        case Step::ShowerAgain:
            wash();
            break;
        case Step::Toner:
            spray();
            break;
        case Step::End:
            break;
    }
}

KVTouchableSprite* FaceCleanPlayer::tool(int index) const {
    return scene_->toolArray[index];
}

// A slot without a tool counts as not live, so waits can poll it before the tool exists.
bool FaceCleanPlayer::live(int index) const {
    return tool(index) && tool(index)->isTouchEnabled();
}

void FaceCleanPlayer::waitUntilLive(int index, int frameLimit) {
    hands_.waitFor([&] { return live(index); }, frameLimit, "the next tool");
}

// The assertion leaves only this method: after a failure the calling step still goes on to its
// wait.
void FaceCleanPlayer::dropInOneMove(int index, const Vec2& to) {
    ASSERT_TRUE(live(index)) << "tool " << index << " is not live";
    hands_.dragTool(tool(index), to, 1, Vec2(0, kPickUpLift));
}

Vec2 FaceCleanPlayer::faceToWorld(const Vec2& facePoint) const {
    return scene_->faceBody->convertToWorldSpace(facePoint);
}

Vec2 FaceCleanPlayer::worldToFace(const Vec2& worldPoint) const {
    return scene_->faceBody->convertToNodeSpace(worldPoint);
}

// The spots are lower left corners in face coordinates, and the arrow counts at 0.6 of its picture
// size. With a 100 x 50 picture, spot 0 gives (276 + 30, 608 + 15) = (306, 623) before the change
// to world points. `spot` must be 0 to 2.
Vec2 FaceCleanPlayer::cleanserArrowCentre(int spot) const {
    const Vec2 spots[3] = {{276, 608}, {196, 410}, {368, 410}};
    const engine::Size arrow = loadedSize("common/ui_jt.png");
    return faceToWorld(spots[spot] + Vec2(0.6f * arrow.width / 2, 0.6f * arrow.height / 2));
}

// The offset leads from the face point to the tool's position and depends on the loaded picture.
// For a 400 x 1200 picture it is (200 - 50, 600 - 906 - 47) = (150, -353).
Vec2 FaceCleanPlayer::showerOver(const Vec2& facePoint) const {
    const engine::Size shower = loadedSize("face_tool_pt_1.png");
    return faceToWorld(facePoint + Vec2(shower.width / 2 - 50, shower.height / 2 - 906 - 47));
}

// Needs a strip on the lip, so layStrip() has to come first.
Vec2 FaceCleanPlayer::stripCentre() const {
    return TreatmentPlayer::worldBoxCentre(scene_->waxStrip);
}

void FaceCleanPlayer::cleanseSpot(int spot) {
    dropInOneMove(Face::kCleanser, cleanserArrowCentre(spot));
    // The first two spots hand the cleanser back for another drag; the third one passes the turn
    // to the shower.
    if (spot < 2)
        waitUntilLive(Face::kCleanser, kStepFrames);
    else
        waitUntilLive(Face::kShower, kStepFrames);
}

void FaceCleanPlayer::cleanse() {
    for (int spot = 0; spot < 3; ++spot)
        cleanseSpot(spot);
}

// Asks for the target anew before each carry, because washing is expected to take elements out of
// the scene's array. An empty array has to be seen at one of the 200 checks, so at most 199
// carries can succeed; the cap keeps a target that never goes away from hanging the test.
void FaceCleanPlayer::washEvery(const std::function<engine::Node*()>& nextTarget) {
    for (int moves = 0; moves < 200; ++moves) {
        engine::Node* target = nextTarget();
        if (!target)
            return;
        hands_.carryTo(showerOver(target->getPosition()));
    }
    ADD_FAILURE() << "the shower left something unwashed";
}

void FaceCleanPlayer::wash() {
    ASSERT_TRUE(live(Face::kShower));
    // Both showers run through this method, and the scene's step count tells them apart: at 2 the
    // mask patches are washed off and the toner follows, otherwise the foam goes and the towel
    // follows. It is read once, before the pick-up, so that the targets and the final wait agree
    // even if the count changes on the way.
    const bool mask = scene_->toolStepCounts[Face::kShower] == 2;
    hands_.pickUp(tool(Face::kShower));
    washEvery([&] { return firstOf(mask ? scene_->maskPatches : scene_->foamBubbles); });
    hands_.letGo();
    waitUntilLive(mask ? Face::kToner : Face::kTowel, kStepFrames);
}

void FaceCleanPlayer::wipe() {
    ASSERT_TRUE(live(Face::kTowel));
    hands_.pickUp(tool(Face::kTowel));
    for (engine::Ref* item : *scene_->waterDrops) {
        auto* drop = static_cast<GR_Element*>(item);
        // Checked as each drop's turn comes, so a drop that an earlier carry has already hidden is
        // passed over.
        if (drop->getShow())
            hands_.carryTo(TreatmentPlayer::worldBoxCentre(drop));
    }
    hands_.letGo();
    waitUntilLive(Face::kCream, kStepFrames);
}

void FaceCleanPlayer::applyCream() {
    dropInOneMove(Face::kCream, TreatmentPlayer::worldBoxCentre(at(scene_->lipHairs, 0)));
    // The wax strip is current at once; the page is in place 0.3 s later.
    hands_.waitFor(
        [&] {
            // The comparison is exact, so it holds only when the tool rests on its home position,
            // not while it is still moving there. A drag begun earlier would aim at a moving tool.
            return live(Face::kWax) &&
                   tool(Face::kWax)->getPosition() == scene_->toolHomePositions[Face::kWax];
        },
        kStepFrames, "page two");
}

void FaceCleanPlayer::layStrip(int hair) {
    dropInOneMove(Face::kWax, TreatmentPlayer::worldBoxCentre(at(scene_->lipHairs, hair)));
    // Both conditions matter: the strip must exist before it can be pulled, and the wax tool must
    // have finished its own actions.
    hands_.waitFor([&] { return scene_->waxStrip && tool(Face::kWax)->getNumberOfRunningActions() == 0; },
                   kStepFrames, "the strip on the lip");
}

// Swings around the centre taken before the touch, so the path stays put even if the strip moves
// under it. Odd moves go to +10 and even ones to -10: the first covers 10 points and each later
// one 20, which makes 10 + 25 * 20 = 510 points for the default 26 moves. The step after each
// event gives every move a frame of its own.
void FaceCleanPlayer::pullStrip(int moves) {
    const Vec2 centre = stripCentre();
    host_.input().touchBegan(centre);
    host_.step();
    for (int move = 1; move <= moves; ++move) {
        host_.input().touchMoved(centre + Vec2(move % 2 ? 10.0f : -10.0f, 0));
        host_.step();
    }
    host_.input().touchEnded(centre);
    host_.step();
}

// Each of the two lip hairs takes its own strip. After the first pull the wax tool comes back,
// after the second the ointment is next.
void FaceCleanPlayer::wax() {
    layStrip(0);
    pullStrip();
    waitUntilLive(Face::kWax, kStepFrames);
    layStrip(1);
    pullStrip();
    waitUntilLive(Face::kOintment, kStepFrames);
}

// A single drop on the first redness mark is expected to complete the step.
void FaceCleanPlayer::spreadOintment() {
    dropInOneMove(Face::kOintment, TreatmentPlayer::worldBoxCentre(at(scene_->rednessMarks, 0)));
    waitUntilLive(Face::kPimple, kStepFrames);
}

void FaceCleanPlayer::liftPimples() {
    ASSERT_TRUE(live(Face::kPimple));
    hands_.pickUp(tool(Face::kPimple));
    const engine::Size size = tool(Face::kPimple)->getContentSize();
    // The pimples are found by consecutive tags, and one that is no longer on the face is skipped.
    // The offset places the tool right of and below the pimple: a 100 x 200 tool is carried to
    // (+40, -90) from its centre.
    for (int k = 0; k < 2; ++k) {
        engine::Node* pimple = scene_->faceBody->getChildByTag(Face::kPimpleTag + k);
        if (pimple)
            hands_.carryTo(TreatmentPlayer::worldBoxCentre(pimple) +
                           Vec2(0.4f * size.width, -0.45f * size.height));
    }
    hands_.letGo();
    // Waits for the finished flag instead of a live brush, since the brush may stay locked until
    // paint() opens it.
    hands_.waitFor([&] { return scene_->toolFinished[Face::kPimple]; }, kStepFrames, "the pimple step's end");
}

// The brush is held right of and above the patch by a share of its own size. Patches 0 to 3 bring
// the brush back; patch 4 is the last and makes the shower live for the second wash.
void FaceCleanPlayer::paintPatch(int patch) {
    const engine::Size size = tool(Face::kBrush)->getContentSize();
    dropInOneMove(Face::kBrush, TreatmentPlayer::worldBoxCentre(at(scene_->maskPatches, patch)) +
                                    Vec2(0.3f * size.width, 0.25f * size.height));
    if (patch < 4)
        waitUntilLive(Face::kBrush, kStepFrames);
    else
        waitUntilLive(Face::kShower, kStepFrames);
}

void FaceCleanPlayer::paint() {
    // An unset unlockBrush is skipped, since calling an empty std::function would throw. A brush
    // that stays locked then shows up in the wait below.
    if (scene_->maskIcon->getChildByTag(Face::kLockBadgeTag) && unlockBrush)
        unlockBrush();
    waitUntilLive(Face::kBrush, kStepFrames);
    for (int patch = 0; patch < 5; ++patch)
        paintPatch(patch);
}

void FaceCleanPlayer::spray() {
    const engine::Size face = scene_->faceBody->getContentSize();
    dropInOneMove(Face::kToner, faceToWorld(Vec2(face.width / 2, face.height / 2)));
    // No tool follows the toner, so its own finished flag marks the end.
    hands_.waitFor([&] { return scene_->toolFinished[Face::kToner]; }, kStepFrames, "the toner's spray");
}

}  // namespace testsupport
