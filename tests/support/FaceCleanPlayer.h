#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "support/TreatmentPlayer.h"

class GR_FaceCleanScene;
class KVTouchableSprite;

namespace engine {
class Node;
}

namespace testsupport {

class TestHost;

// Plays the face-clean treatment with real drags and swipes, step by step, finding tools and
// targets in the running scene and placing each tool where the scene's hit formulas and the
// loaded picture sizes say it meets its target.
//
//   FaceCleanPlayer player(host, face);
//   player.unlockBrush = [&] { ... open the mask brush through its tip ... };
//   player.playUpTo(FaceCleanPlayer::Step::Wax);   // cleanser, shower, towel and cream done
//
// Each step waits until the next tool is current before it returns, and fails the test when a
// step does not come out as the player expects. The scene must outlive the player.
class FaceCleanPlayer {
public:
    enum class Step { Cleanser, Shower, Towel, Cream, Wax, Ointment, Pimple, Brush, ShowerAgain, Toner, End };
    static constexpr float kPickUpLift = 100.0f;
    static constexpr int kPullMoves = 26;

    FaceCleanPlayer(TestHost& host, GR_FaceCleanScene* scene);

    // Runs every step before `step`.
    void playUpTo(Step step);
    void play(Step step);

    // The steps, and the pieces of them tests drive one by one.
    void cleanseSpot(int spot);
    void cleanse();
    void wash();
    void wipe();
    void applyCream();
    void layStrip(int hair);
    // Presses on the lying strip and rubs it sideways `moves` times, then lets go.
    void pullStrip(int moves = kPullMoves);
    void wax();
    void spreadOintment();
    void liftPimples();
    void paintPatch(int patch);
    void paint();
    void spray();

    // Where things are, in world points.
    engine::Vec2 faceToWorld(const engine::Vec2& facePoint) const;
    engine::Vec2 worldToFace(const engine::Vec2& worldPoint) const;
    // The cleanser's arrow spot `spot`, the centre of its box once it is shown.
    engine::Vec2 cleanserArrowCentre(int spot) const;
    // The shower's position that puts its spray box centre on a face point.
    engine::Vec2 showerOver(const engine::Vec2& facePoint) const;
    engine::Vec2 stripCentre() const;

    bool live(int tool) const;
    // Called before painting when the brush still carries its badge; it must open the brush.
    std::function<void()> unlockBrush;
    TreatmentPlayer& hands() { return hands_; }

private:
    KVTouchableSprite* tool(int index) const;
    void dropInOneMove(int index, const engine::Vec2& to);
    void waitUntilLive(int index, int frameLimit);
    void washEvery(const std::function<engine::Node*()>& nextTarget);

    TestHost& host_;
    GR_FaceCleanScene* scene_;
    TreatmentPlayer hands_;
};

}  // namespace testsupport
