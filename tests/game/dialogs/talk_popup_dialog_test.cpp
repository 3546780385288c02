/*
 * Opens the talk pop-up over the test host and follows it frame by frame, from the portrait
 * sliding in and the bubble growing to the touch that closes it. DialogTalk creates the pop-up and
 * attaches the recording delegate. One parameterised suite checks picture and place for each line,
 * and another checks closing during and after the entrance.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialogs/UI_WelcomePeopleTalk.h"
#include "game/dialogs/DialogTestSupport.h"

using engine::Vec2;

// The dialogs' talk pop-up: its line, its bubble's point on the portrait, and one close.
namespace {

class DialogTalk : public dialogtest::DialogTest {
protected:
    // The delegate is attached inside the callback, before open() gets the pop-up, so even an
    // early close finds it set.
    UI_WelcomePeopleTalk* openTalk(bool unlocked, bool afterUnlock, bool withDelegate = true) {
        return open<UI_WelcomePeopleTalk>([&] {
            UI_WelcomePeopleTalk* talk = UI_WelcomePeopleTalk::create(1, unlocked, afterUnlock);
            if (withDelegate)
                talk->setWelcomePlepleTalkDelegate(caller);
            return talk;
        });
    }
};

struct Line {
    bool unlocked;
    bool afterUnlock;
    const char* text;
    // The text's x as a fraction of the bubble's width; its y is half the height for every line.
    float xOfWidth;
};

void PrintTo(const Line& line, std::ostream* out) {
    *out << line.text;
}

class DialogTalkLines : public DialogTalk, public testing::WithParamInterface<Line> {};

TEST_P(DialogTalkLines, TheLineSitsInTheBubbleAtItsOwnPointOfThePortrait) {
    const Line& line = GetParam();
    UI_WelcomePeopleTalk* talk = openTalk(line.unlocked, line.afterUnlock);
    engine::Sprite* portrait = picture("ui_smtr_1.png");
    engine::Sprite* bubble = picture("MiniGameTip/ui_dhk.png");
    engine::Sprite* text = picture(line.text);
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getParent(), bubble);
    const engine::Size& bubbleSize = bubble->getContentSize();
    EXPECT_EQ(text->getPosition(), Vec2(line.xOfWidth * bubbleSize.width, 0.5f * bubbleSize.height));

    // The point taken with the portrait at rest.
    const engine::Size& portraitSize = portrait->getContentSize();
    // With a 390 x 544 portrait this gives 175.5 - 195 + 234 = 214.5 and -108.8 + 408 = 299.2, the
    // numbers checked below.
    const Vec2 expected(0.45f * portraitSize.width - 0.5f * portraitSize.width + 234,
                        -0.2f * portraitSize.height + 408);
    EXPECT_NEAR(bubble->getPositionX(), expected.x, 1e-3);
    EXPECT_NEAR(bubble->getPositionY(), expected.y, 1e-3);
    if (portraitSize.width == 390 && portraitSize.height == 544) {
        EXPECT_NEAR(bubble->getPositionX(), 214.5, 1e-3);
        EXPECT_NEAR(bubble->getPositionY(), 299.2, 1e-3);
    }
    EXPECT_EQ(bubble->getParent(), talk);

    // The bubble already has its final position while the portrait is still at its start, so it
    // must not follow the slide. It begins to grow once the portrait has arrived: 0 at frame 18,
    // half at 27, full at 36.
    EXPECT_EQ(portrait->getPosition(), Vec2(-320, 0));
    stepToFrame(18);
    EXPECT_EQ(portrait->getPosition(), Vec2(0.45f * portraitSize.width, 0));
    EXPECT_EQ(bubble->getScale(), 0.0f);
    stepToFrame(27);
    EXPECT_NEAR(bubble->getScale(), 0.5f, 1e-3);
    stepToFrame(36);
    EXPECT_EQ(bubble->getScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Lines, DialogTalkLines,
                         testing::Values(Line{true, false, "MiniGameTip/ui_dhnr1.png", 0.53f},
                                         Line{false, false, "MiniGameTip/ui_dhnr2.png", 0.52f},
                                         Line{true, true, "MiniGameTip/ui_dhnr3.png", 0.52f}));

class DialogTalkClose : public DialogTalk, public testing::WithParamInterface<int> {};

// At frame 5 only the pop-up's own listener is live; at frame 40 the layer's one is too.
TEST_P(DialogTalkClose, ATouchClosesItInThatFrameAndTellsOnce) {
    const int frame = GetParam();
    openTalk(true, false);
    // Stops one frame short because the tap runs the next one: for 5 it steps to 4, and the call
    // is recorded at opened + 5.
    stepToFrame(frame - 1);
    tap(Vec2(500, 800));
    EXPECT_EQ(showing<UI_WelcomePeopleTalk>(), 0u);
    ASSERT_EQ(caller->operations(), std::vector<std::string>{"welcomeTalkClosed"});
    EXPECT_EQ(caller->calls()[0].frame, opened + frame);
    // Sixty more frames give a second call time to show up.
    host.step(60);
    EXPECT_EQ(caller->calls().size(), 1u);
    EXPECT_EQ(touchesBeneath(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moments, DialogTalkClose, testing::Values(5, 40));

TEST_F(DialogTalk, WithoutADelegateItStillCloses) {
    openTalk(false, false, false);
    stepToFrame(40);
    tap(Vec2(320, 480));
    EXPECT_EQ(showing<UI_WelcomePeopleTalk>(), 0u);
    // The first tap closes the pop-up without passing through; this one, at the same point, finds
    // nothing in the way and is the single touch counted beneath.
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
}

}  // namespace
