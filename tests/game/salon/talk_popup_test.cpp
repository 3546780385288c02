/*
 * Checks the talk pop-up by putting it on the fixture's treatment, which is its parent and, unless
 * a test leaves it out, its delegate. The tests open it, move the clock to chosen moments and read
 * positions, scales and opacity, or tap and count the close calls and the touches that get
 * beneath.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "game/salon/SalonWidgetTestSupport.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "sceneframework/TQPopLayer.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using testsupport::NodeFinder;

// The customer's talk pop-up: its line, its entrance, and one close per pop-up.
namespace {

constexpr const char* kPortrait = "ui_smtr_1.png";
constexpr const char* kBubble = "MiniGameTip/ui_dhk.png";

class TalkPopUp : public salontest::SalonWidgetTest {
protected:
    GR_WelcomePeopleTalk* open(bool unlocked, bool afterUnlock, bool withDelegate = true) {
        GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(1, unlocked, afterUnlock);
        // Without a delegate the pop-up has nobody to tell, and closing must cope with that.
        if (withDelegate)
            talk->setWelcomePlepleTalkDelegate(treatment);
        treatment->addChild(talk, 20);
        startClock();
        return talk;
    }
    engine::Sprite* picture(const char* name) const {
        std::vector<engine::Sprite*> found = host.findByPicture(name);
        return found.empty() ? nullptr : found.front();
    }
    bool talkShowing() const { return host.findFirst<GR_WelcomePeopleTalk>() != nullptr; }
};

// The two flags together choose the line picture; the table has no row for afterUnlock without
// unlocked.
struct Line {
    bool unlocked;
    bool afterUnlock;
    const char* text;
};

void PrintTo(const Line& line, std::ostream* out) {
    *out << line.text;
}

class TalkLines : public TalkPopUp, public testing::WithParamInterface<Line> {};

TEST_P(TalkLines, ThePortraitSlidesInAndTheBubbleWithTheLineGrowsAtHerHead) {
    const Line& line = GetParam();
    GR_WelcomePeopleTalk* talk = open(line.unlocked, line.afterUnlock);
    engine::Sprite* portrait = picture(kPortrait);
    engine::Sprite* bubble = picture(kBubble);
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(picture(line.text), nullptr);
    EXPECT_EQ(picture(line.text)->getParent(), bubble);
    engine::LayerColor* backdrop = nullptr;
    for (auto* layer : NodeFinder::allOfType<engine::LayerColor>(talk)) {
        // The tree can hold more than one LayerColor; the backdrop is the one whose parent is the
        // pop layer.
        if (dynamic_cast<TQUI::TQPopLayer*>(layer->getParent()))
            backdrop = layer;
    }
    ASSERT_NE(backdrop, nullptr);
    const Vec2 resting(0.45f * portrait->getContentSize().width, 0);

    stepToTime(0.0);
    EXPECT_EQ(portrait->getPosition(), Vec2(-320, 0));
    // The slide from x = -320 and the fade are both complete at 0.3 s, while the bubble has yet to
    // grow; it has its full size by 0.6 s.
    stepToTime(0.3);
    EXPECT_NEAR(backdrop->getOpacity(), 150, 1);
    EXPECT_EQ(portrait->getPosition(), resting);
    EXPECT_EQ(bubble->getScale(), 0.0f);
    stepToTime(0.6);
    EXPECT_EQ(bubble->getScale(), 1.0f);
    // Taken after the slide, because the point moves with the portrait. With its anchor at zero,
    // the bubble grows from its lower left corner, which sits at the head.
    const Vec2 head = portrait->convertToWorldSpace(Vec2(214, 468));
    EXPECT_NEAR(bubble->getPositionX(), head.x, 1e-3);
    EXPECT_NEAR(bubble->getPositionY(), head.y, 1e-3);
    EXPECT_EQ(bubble->getAnchorPoint(), Vec2::ZERO);
}

INSTANTIATE_TEST_SUITE_P(Lines, TalkLines,
                         testing::Values(Line{true, true, "MiniGameTip/ui_dhnr3.png"},
                                         Line{true, false, "MiniGameTip/ui_dhnr1.png"},
                                         Line{false, false, "MiniGameTip/ui_dhnr2.png"}));

class TalkClose : public TalkPopUp, public testing::WithParamInterface<double> {};

// At 0.1 s only the pop-up's own listener is live; at 1.0 s the layer's one is too.
TEST_P(TalkClose, ATouchClosesItAtTheNextStepAndTellsTheDelegateOnce) {
    const double seconds = GetParam();
    open(true, true);
    tapAtTime(seconds, Vec2(500, 800));
    EXPECT_FALSE(talkShowing());
    // At 1.0 s two listeners could each close the pop-up, so the count of one guards against a
    // doubled call; the extra second below looks for a late one.
    ASSERT_EQ(treatment->callsTo("closeLevelTipAlert"), 1u);
    EXPECT_EQ(treatment->calls().at(0).frame, frameAt(seconds));
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(treatment->calls().size(), 1u);
    EXPECT_EQ(touchesBeneath(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moments, TalkClose, testing::Values(0.1, 1.0));

TEST_F(TalkPopUp, WithoutADelegateItStillClosesAndFreesTheScreen) {
    open(false, false, false);
    // This tap closes the pop-up and is swallowed by it; the same tap at 1.5 s gets through, so no
    // listener was left behind to block the screen.
    tapAtTime(1.0, Vec2(320, 480));
    EXPECT_FALSE(talkShowing());
    EXPECT_EQ(touchesBeneath(), 0u);
    tapAtTime(1.5, Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
}

}  // namespace
