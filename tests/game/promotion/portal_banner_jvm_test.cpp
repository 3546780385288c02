/*
 * Builds TQzoltaSprite banners and checks their timing, the places of their letters and what a tap
 * does. The timing tests put a banner into the running scene with `placeBanner`, which notes the
 * frame of entry; `stepTo` then turns seconds since entry into a frame number and steps there. At
 * those frames the tests read the scales of the banner and its letters. The tests of the letters'
 * places and of the letter-only form run no frames of their own, as they examine a banner straight
 * after its creation, outside the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/MenuItemImage.h"
#include "game/promotion/PromotionTestSupport.h"
#include "promotion/TQzoltaSprite.h"
#include "support/NodeFinder.h"

using testsupport::JvmHost;
using testsupport::TestHost;

// The portal banner: nine letters popping in a wave on an arc over the start button, which
// opens the maker's portal.
namespace {

constexpr int FRAMES_PER_SECOND = 60;
// 2.5 s, the time between two pops of the same letter: the first letter peaks at 1.5 s and again
// at 4.0 s.
constexpr int CYCLE_FRAMES = 150;

class PortalBanner : public testing::Test {
protected:
    void SetUp() override {
        scene = promotiontest::launchBareScene(host);
        jvm.clearRecordedCalls();
    }

    // Places the banner as the title scene does, in the window's bottom-right corner.
    TQzoltaSprite* placeBanner() {
        TQzoltaSprite* banner = TQzoltaSprite::create();
        const engine::Size& size = banner->getContentSize();
        // The position is that of the banner's centre, so half its size keeps it inside the
        // corner: a 100-point banner is centred 50 points from the right and bottom edges.
        banner->setPosition(host.director()->getWinSize().width - size.width / 2, size.height / 2);
        scene->addChild(banner);
        entered = host.frame();
        return banner;
    }
    engine::Sprite* letter(int number) const {
        std::vector<engine::Sprite*> found = host.findByPicture("zolta/" + std::to_string(number) + ".png");
        return found.empty() ? nullptr : found.front();
    }
    // Steps to `seconds` after the banner entered (its actions take their first step at the
    // next frame).
    void stepTo(double seconds) {
        // Adding 0.5 rounds to the nearest frame, as the product may fall just under a whole
        // number. Example: 1.2 s gives 72, so the target is 73 frames after entry. The target must
        // not lie before the current frame, so a test has to visit its moments in rising order.
        const uint64_t target = entered + 1 + static_cast<uint64_t>(seconds * FRAMES_PER_SECOND + 0.5);
        host.step(static_cast<int>(target - host.frame()));
    }
    engine::MenuItemImage* startButton() const {
        // Needs a banner with a button in the running scene, because `front` on an empty list is
        // undefined.
        return testsupport::NodeFinder::allOfType<engine::MenuItemImage>(host.runningScene()).front();
    }

    JvmHost& jvm = JvmHost::start();
    TestHost host;
    engine::Scene* scene = nullptr;
    uint64_t entered = 0;
};

TEST_F(PortalBanner, TheBannerPopsInAndTheLettersPopOneAfterAnother) {
    struct Moment {
        double seconds;
        float banner;
        float firstLetter;
        float lastLetter;
    };
    // Seconds, then the scales of the banner, letter 1 and letter 9. The banner grows to 1 at 1.2
    // s and settles at 0.8; letter 1 is at double size at 1.5 s and letter 9 follows 0.8 s later.
    // Each peaks again 2.5 s after its first peak.
    const std::vector<Moment> moments = {
        {0.5, 0.0f, 0.0f, 0.0f}, {1.0, 0.0f, 0.0f, 0.0f}, {1.2, 1.0f, 0.0f, 0.0f}, {1.4, 0.8f, 0.0f, 0.0f},
        {1.5, 0.8f, 2.0f, 0.0f}, {1.6, 0.8f, 1.0f, 0.0f}, {2.3, 0.8f, 1.0f, 2.0f}, {2.4, 0.8f, 1.0f, 1.0f},
        {3.9, 0.8f, 1.0f, 1.0f}, {4.0, 0.8f, 2.0f, 1.0f}, {4.8, 0.8f, 1.0f, 2.0f},
    };
    TQzoltaSprite* banner = placeBanner();
    for (const Moment& moment : moments) {
        stepTo(moment.seconds);
        SCOPED_TRACE(moment.seconds);
        EXPECT_NEAR(banner->getScale(), moment.banner, 1e-4);
        EXPECT_NEAR(letter(1)->getScale(), moment.firstLetter, 1e-4);
        EXPECT_NEAR(letter(9)->getScale(), moment.lastLetter, 1e-4);
    }
}

TEST_F(PortalBanner, AfterAHundredCyclesTheLettersStillPopOnTheirFirstCyclesFrames) {
    placeBanner();
    // The frame at which each letter is largest during cycle 101.
    const uint64_t cycleStart = entered + 1 + 100 * CYCLE_FRAMES;
    // The first peaks came 90 and 138 frames after the actions' first step, so both letters' peaks
    // fall inside the 150 frames sampled below. A drift of one frame a cycle would have added up
    // to 100 frames by now.
    host.step(static_cast<int>(cycleStart - host.frame()));
    uint64_t peak[2] = {0, 0};
    float largest[2] = {0.0f, 0.0f};
    for (int i = 0; i < CYCLE_FRAMES; ++i) {
        host.step();
        const float scales[2] = {letter(1)->getScale(), letter(9)->getScale()};
        for (int k = 0; k < 2; ++k) {
            // The strict comparison keeps the first frame of a maximum if the scale stays there.
            if (scales[k] > largest[k]) {
                largest[k] = scales[k];
                peak[k] = host.frame();
            }
        }
    }
    EXPECT_NEAR(static_cast<double>(peak[0]), static_cast<double>(cycleStart + 90), 1.0);
    EXPECT_NEAR(static_cast<double>(peak[1] - peak[0]), 48.0, 1.0);
}

TEST_F(PortalBanner, TheLettersStandOnTheArcOrInARow) {
    struct Letter {
        int number;
        float x;
        float y;
        float rotation;
    };
    struct Case {
        const char* what;
        std::function<TQzoltaSprite*()> make;
        std::vector<Letter> letters;
    };
    // In the row the letters stand 24 points apart, which puts letter 5 at -93 + 4 * 24 = 3. The
    // arc values are that row bent onto a circle of radius 72: letter 5 turns by 3 / 72 radians,
    // about 2.39 degrees, and letter 1 by -93 / 72, about -74.01.
    const std::vector<Case> cases = {
        {"arc",
         [] { return TQzoltaSprite::create(); },
         {{1, -69.21f, 19.84f, -74.01f}, {5, 3.00f, 71.94f, 2.39f}, {9, 70.62f, 14.01f, 78.78f}}},
        {"row",
         [] { return TQzoltaSprite::create(0.0f, 0.0f, 1.4f); },
         {{1, -93.0f, 0.0f, 0.0f}, {5, 3.0f, 0.0f, 0.0f}, {9, 99.0f, 0.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TQzoltaSprite* banner = c.make();
        for (const Letter& expected : c.letters) {
            SCOPED_TRACE(expected.number);
            const std::string picture = "zolta/" + std::to_string(expected.number) + ".png";
            std::vector<engine::Sprite*> found = testsupport::NodeFinder::byPicture(banner, picture);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_NEAR(found[0]->getPositionX(), expected.x, 0.01);
            EXPECT_NEAR(found[0]->getPositionY(), expected.y, 0.01);
            EXPECT_NEAR(found[0]->getRotation(), expected.rotation, 0.01);
        }
    }
}

TEST_F(PortalBanner, TheLetterOnlyBannerHasNoButtonAndNoPopIn) {
    TQzoltaSprite* banner = TQzoltaSprite::create(0.5f, 72.0f, 1.4f);
    EXPECT_EQ(banner->getContentSize(), engine::Size(0, 0));
    // This form has its full scale from the start, whereas the one with a button is still at 0 a
    // second after entry.
    EXPECT_EQ(banner->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(banner->getOffsetAlpha(), 0.5f);
    EXPECT_TRUE(testsupport::NodeFinder::allOfType<engine::MenuItemImage>(banner).empty());
}

TEST_F(PortalBanner, ItReportsTheButtonsSizeAndItsOriginIsTheButtonsCentre) {
    TQzoltaSprite* banner = placeBanner();
    // By now the banner rests at 0.8. At scale 0 its points would all fall on its origin, and the
    // comparison of the centres would prove nothing.
    stepTo(2.0);
    EXPECT_EQ(banner->getContentSize(), startButton()->getContentSize());
    EXPECT_EQ(banner->getContentSize(), engine::Size(100, 100));
    const engine::Vec2 origin = banner->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(origin.x, banner->getPositionX());
    EXPECT_FLOAT_EQ(origin.y, banner->getPositionY());
    const engine::Vec2 button = promotiontest::centreOf(startButton());
    EXPECT_FLOAT_EQ(button.x, origin.x);
    EXPECT_FLOAT_EQ(button.y, origin.y);
}

TEST_F(PortalBanner, ATapOpensThePortalOnceTheBannerHasGrown) {
    TQzoltaSprite* banner = placeBanner();
    const engine::Vec2 centre = banner->getPosition();
    // The scale is still 0 here, so the button covers no area that a tap could hit.
    stepTo(0.5);
    host.input().tap(centre);
    host.step();
    EXPECT_TRUE(jvm.recordedCalls().empty());
    EXPECT_TRUE(promotiontest::effectsPlayed().empty());

    stepTo(2.0);
    host.logs().clear();
    host.input().tap(centre);
    host.step();
    // The tap must lead to this one Java call and one sound, with no statistics event and no log
    // line.
    EXPECT_EQ(promotiontest::javaMethods(jvm), std::vector<std::string>{"openzoltaUrl"});
    EXPECT_EQ(promotiontest::effectsPlayed(), std::vector<std::string>{"sub_button.mp3"});
    EXPECT_TRUE(host.logs().gameLines().empty());
}

}  // namespace
