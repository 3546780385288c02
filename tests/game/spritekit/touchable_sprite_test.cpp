/*
 * Drives a draggable sprite with injected touches and compares the reports it sends, and the
 * places it moves to, with expected ones. The fixture writes a small picture, builds tools that
 * report to one shared journal, and wraps each touch phase with a frame step. Where it matters who
 * got a touch, a probe on the layer records what the tool let through. Tests clear the journal
 * between stages, so each comparison covers only the latest gesture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/spritekit/DragJournal.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/TouchProbe.h"

using engine::Vec2;
using spritekittest::centreOf;
using spritekittest::DragJournal;
using spritekittest::expectNear;
using spritekittest::expectRect;
using testsupport::TouchProbe;

// The draggable tool sprite: which touches it takes, how it follows the finger, and what it
// reports, driven by injected touches on a 640 x 960 window.
namespace {

using Reports = std::vector<std::string>;

// Each phase is reported twice, first plain and then with its touch, so the order inside these
// pairs is checked too.
const Reports kStart{"start", "start+touch"};
const Reports kMove{"move", "move+touch"};
const Reports kEnd{"end", "end+touch"};

// Joins report groups in order: kStart and kEnd give the four reports of a tap without movement.
Reports concat(std::initializer_list<Reports> groups) {
    Reports all;
    for (const Reports& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

class TouchableSprite : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        SpriteKitTest::SetUp();
        writePicture("tool.png", 40, 40);
    }
    // A tool centred at `position` in `parent` (the layer by default), reporting to the journal.
    KVTouchableSprite* addTool(const Vec2& position, engine::Node* parent = nullptr,
                               const char* picture = "tool.png") {
        KVTouchableSprite* tool = KVTouchableSprite::create(picture);
        EXPECT_NE(tool, nullptr);
        tool->setDelegate(&journal);
        tool->setPosition(position);
        (parent ? parent : layer)->addChild(tool);
        return tool;
    }
    // Steps a frame after each phase, so a began, a move and an end sent through here never share
    // a frame.
    void touch(engine::Touch::Phase phase, const Vec2& point, int id = 0) {
        host.input().touch(phase, point, id);
        host.step();
    }
    void began(const Vec2& point, int id = 0) { touch(engine::Touch::Phase::Began, point, id); }
    void moved(const Vec2& point, int id = 0) { touch(engine::Touch::Phase::Moved, point, id); }
    void ended(const Vec2& point, int id = 0) { touch(engine::Touch::Phase::Ended, point, id); }

    DragJournal journal;
};

struct HitCase {
    const char* name;
    engine::Platform platform;
    int width;
    int height;
    std::optional<engine::Rect> custom;
    engine::Rect expected;
    // Points in the sprite's own space and whether a touch there is claimed.
    std::vector<std::pair<Vec2, bool>> touches;
};

// A side shorter than the minimum grows evenly about the picture's centre, and a longer one stays.
// With a minimum of 50, a 20 x 30 picture starts at ((20 - 50) / 2, (30 - 50) / 2) = (-15, -10);
// with 100 it starts at (-40, -35). The touch points sit one unit either side of an edge: the
// first right edge is -15 + 50 = 35, so 34 is claimed and 36 is not.
TEST_F(TouchableSprite, TheHitRectangleGrowsSmallPicturesAboutTheirCentreUnlessOneIsSet) {
    const HitCase cases[] = {
        {"20 x 30 grows to a 50 square",
         engine::Platform::Android,
         20,
         30,
         std::nullopt,
         {-15, -10, 50, 50},
         {{{10 + 24, 15}, true}, {{10 + 26, 15}, false}, {{10, 15 + 24}, true}, {{10, 15 + 26}, false}}},
        {"200 x 30 keeps its width",
         engine::Platform::Android,
         200,
         30,
         std::nullopt,
         {0, -10, 200, 50},
         {{{100, -9}, true}, {{100, -11}, false}, {{-1, 15}, false}}},
        {"50 wide keeps origin x 0",
         engine::Platform::Android,
         50,
         30,
         std::nullopt,
         {0, -10, 50, 50},
         {{{1, 15}, true}, {{-1, 15}, false}}},
        {"an iPad takes 100",
         engine::Platform::IPad,
         20,
         30,
         std::nullopt,
         {-40, -35, 100, 100},
         {{{10 + 49, 15}, true}, {{10 + 51, 15}, false}}},
        {"an iPhone wider than 320 takes 100",
         engine::Platform::IPhone,
         20,
         30,
         std::nullopt,
         {-40, -35, 100, 100},
         {{{10 + 49, 15}, true}}},
        {"a custom rectangle beside the picture",
         engine::Platform::Android,
         40,
         40,
         engine::Rect(-20, 0, 80, 20),
         {-20, 0, 80, 20},
         {{{-10, 10}, true}, {{50, 10}, true}, {{20, 30}, false}}},
    };
    std::vector<std::string> below;
    // Hears the touches that the tool does not claim, so each point is checked from both sides:
    // either the tool reports or the probe does.
    TouchProbe probe(layer, "below", &below);
    for (const HitCase& hit : cases) {
        SCOPED_TRACE(hit.name);
        // Switched before the tool is created, so the row's platform holds for the whole life of
        // its tool.
        application().setTargetPlatform(hit.platform);
        // The size is part of the name, so a row cannot pick up a picture of another size; the
        // three 20 x 30 rows share one.
        const std::string picture =
            "p" + std::to_string(hit.width) + "x" + std::to_string(hit.height) + ".png";
        writePicture(picture, hit.width, hit.height);
        KVTouchableSprite* tool = addTool({320, 480}, nullptr, picture.c_str());
        if (hit.custom)
            tool->setRect(*hit.custom);
        host.step();
        expectRect(tool->getRect(), hit.expected);
        for (const auto& [point, claimed] : hit.touches) {
            journal.clear();
            below.clear();
            // The table's points are in the sprite's space while input takes world points, hence
            // the conversion.
            host.input().tap(tool->convertToWorldSpace(point));
            host.step();
            EXPECT_EQ(journal.reports, claimed ? concat({kStart, kEnd}) : Reports{})
                << "at " << point.x << ", " << point.y;
            EXPECT_EQ(below.empty(), claimed) << "at " << point.x << ", " << point.y;
        }
        // Every row places its tool at the same spot, so one left behind could claim the next
        // row's touches.
        tool->removeFromParent();
    }
}

// The parent doubles and turns everything, so a finger's world movement has to be converted into
// the parent's space before it is added to the tool's position. The delegate is cleared as well,
// which shows that dragging works without one.
TEST_F(TouchableSprite, TheGrabbedImagePointStaysUnderTheFingerThroughTheParentsTransform) {
    engine::Node* turned = engine::Node::create();
    turned->setPosition(320, 480);
    turned->setScale(2.0f);
    turned->setRotation(30.0f);
    layer->addChild(turned);
    KVTouchableSprite* tool = addTool({0, 0}, turned);
    tool->setDelegate(nullptr);
    host.step();

    // Off the centre of the 40 x 40 picture, so a tool that jumped its centre to the finger would
    // fail.
    const Vec2 grabbed(30, 10);
    const Vec2 start = tool->getPosition();
    Vec2 finger = tool->convertToWorldSpace(grabbed);
    began(finger);
    finger = finger + Vec2(6, 8);
    moved(finger);
    // The finger moved by (6, 8), a length of 10; the parent's scale of 2 makes that 5 in its
    // space, and the rotation leaves the length alone.
    EXPECT_NEAR((tool->getPosition() - start).length(), 5.0f, 1e-3) << "ten points are five units";
    expectNear(tool->convertToWorldSpace(grabbed), finger);
    for (const Vec2& step : {Vec2(-3, 4), Vec2(0, -10), Vec2(25, 0)}) {
        finger = finger + step;
        moved(finger);
        expectNear(tool->convertToWorldSpace(grabbed), finger);
    }
    // The end comes 50 points away from the last move, yet the tool stays where that move left it.
    ended(finger + Vec2(50, 0));
    expectNear(tool->convertToWorldSpace(grabbed), finger);
}

// Runs the same drag twice, closed once by an end and once by a cancel, and expects identical
// reports. The closing point lies far from the last move to show that neither ending moves the
// tool.
TEST_F(TouchableSprite, ReportsComeInPairsAndACancelEndsLikeAnEnd) {
    KVTouchableSprite* tool = addTool({320, 480});
    host.step();
    for (engine::Touch::Phase ending : {engine::Touch::Phase::Ended, engine::Touch::Phase::Cancelled}) {
        SCOPED_TRACE(TouchProbe::phaseName(ending));
        journal.clear();
        // Read anew each round, because the first drag leaves the tool away from where it was
        // added.
        const Vec2 finger = centreOf(tool);
        began(finger);
        moved(finger + Vec2(10, 0));
        moved(finger + Vec2(20, 5));
        const Vec2 dropped = tool->getPosition();
        touch(ending, finger + Vec2(90, 90));
        EXPECT_EQ(journal.reports, concat({kStart, kMove, kMove, kEnd}));
        EXPECT_EQ(tool->getPosition(), dropped);
        EXPECT_FALSE(tool->isDragging());
    }
}

// The start is reported before the new point is stored, so a delegate asking during the start
// still gets the end of the drag before. Here that is (335, 480), while the new touch is at (330,
// 485) and is returned only once the start is over.
TEST_F(TouchableSprite, DuringTheStartReportsTheLastPointIsStillThePreviousDrags) {
    KVTouchableSprite* tool = addTool({320, 480});
    host.step();
    const Vec2 first = centreOf(tool);
    began(first);
    moved(first + Vec2(15, 0));
    ended(first + Vec2(15, 0));
    const Vec2 previous = tool->getLastTouchPoint();
    expectNear(previous, first + Vec2(15, 0));

    std::vector<Vec2> seenAtStart;
    // Installed after the first drag, so it sees only the second start; it runs once although the
    // journal notes two start reports.
    journal.onStart = [&seenAtStart](KVTouchableSprite* sprite) {
        seenAtStart.push_back(sprite->getLastTouchPoint());
    };
    const Vec2 second = centreOf(tool) + Vec2(-5, 5);
    began(second);
    ASSERT_EQ(seenAtStart.size(), 1u);
    EXPECT_EQ(seenAtStart[0], previous);
    expectNear(tool->getLastTouchPoint(), second);
}

// Switching touch off drops the drag without an end report, and switching it on again does not
// revive it: the same finger's later move and end are ignored. A delegate therefore cannot count
// on an end for every start.
TEST_F(TouchableSprite, SwitchingTouchOffMidDragEndsItSilentlyAndForGood) {
    KVTouchableSprite* tool = addTool({320, 480});
    host.step();
    const Vec2 finger = centreOf(tool);
    began(finger);
    moved(finger + Vec2(10, 0));
    ASSERT_EQ(journal.reports, concat({kStart, kMove}));

    journal.clear();
    tool->setTouchEnabled(false);
    const Vec2 dropped = tool->getPosition();
    moved(finger + Vec2(20, 0));
    tool->setTouchEnabled(true);
    moved(finger + Vec2(30, 0));
    ended(finger + Vec2(30, 0));
    EXPECT_EQ(journal.reports, Reports{});
    EXPECT_EQ(tool->getPosition(), dropped);

    // A fresh finger proves that the dropped drag left nothing behind to block the next one.
    host.input().tap(centreOf(tool), 1);
    host.step();
    EXPECT_EQ(journal.reports, concat({kStart, kEnd}));
}

// Two tools share one spot, and the one drawn on top takes the whole touch. At equal z that is the
// one added later; otherwise the higher z wins, even when changed after both were added.
TEST_F(TouchableSprite, OnlyTheTopmostVisibleToolTakesATouch) {
    KVTouchableSprite* first = addTool({320, 480});
    KVTouchableSprite* later = addTool({320, 480});
    host.step();
    const struct {
        const char* name;
        int firstZ;
        int laterZ;
        KVTouchableSprite* expected;
    } orders[] = {
        {"equal z: the later one", 0, 0, later},
        {"higher z", 2, 1, first},
        {"z orders swapped", 1, 2, later},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        first->setLocalZOrder(order.firstZ);
        later->setLocalZOrder(order.laterZ);
        journal.clear();
        host.input().tap({320, 480});
        host.step();
        EXPECT_EQ(journal.reports, concat({kStart, kEnd}));
        // A tap gives four reports, so all four senders must be the expected tool; one from the
        // other would show a shared touch.
        EXPECT_EQ(journal.senders, std::vector<KVTouchableSprite*>(4, order.expected));
    }

    engine::Node* hidden = engine::Node::create();
    // Only the parent is hidden, and it stands at z 10 above both tools, so its child would win if
    // the visibility of ancestors were not considered. The last row left later on top, so it gets
    // the tap.
    hidden->setVisible(false);
    layer->addChild(hidden, 10);
    KVTouchableSprite* unseen = addTool({320, 480}, hidden);
    host.step();
    journal.clear();
    host.input().tap({320, 480});
    host.step();
    EXPECT_EQ(journal.senders, std::vector<KVTouchableSprite*>(4, later));
    EXPECT_NE(journal.senders.front(), unseen);
}

// One drag holds one finger. Others are not swallowed even when they land on the tool, so the
// probe below hears their whole gesture, and the first finger's drag carries on undisturbed.
TEST_F(TouchableSprite, ASecondFingerDuringADragIsIgnoredAndPassesBelow) {
    KVTouchableSprite* tool = addTool({320, 480});
    std::vector<std::string> below;
    TouchProbe probe(layer, "below", &below);
    host.step();

    const Vec2 finger = centreOf(tool);
    began(finger, 0);
    ASSERT_EQ(journal.reports, kStart);

    journal.clear();
    const struct {
        const char* name;
        int id;
        Vec2 point;
    } others[] = {{"outside", 1, {100, 100}}, {"inside", 2, finger + Vec2(5, 5)}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        below.clear();
        began(other.point, other.id);
        moved(other.point + Vec2(30, 30), other.id);
        ended(other.point + Vec2(30, 30), other.id);
        EXPECT_EQ(journal.reports, Reports{});
        EXPECT_EQ(below, (std::vector<std::string>{"below began", "below moved", "below ended"}));
    }

    const Vec2 before = tool->getPosition();
    // The move is measured from finger 0's own last point, so the tool shifts by exactly 10
    // whatever the other fingers did.
    moved(finger + Vec2(10, 0), 0);
    expectNear(tool->getPosition(), before + Vec2(10, 0));
    ended(finger + Vec2(10, 0), 0);
    // The start pair was cleared earlier, which leaves just the move and the end.
    EXPECT_EQ(journal.reports, concat({kMove, kEnd}));
}

// A failed load gives a null pointer, which callers must check before use, and exactly one log
// line naming the picture.
TEST_F(TouchableSprite, APictureThatCannotBeLoadedGivesNoSpriteAndALogLine) {
    EXPECT_EQ(KVTouchableSprite::create("no_such_tool.png"), nullptr);
    EXPECT_EQ(host.logs().countLines("KVTouchableSprite: cannot load the picture \"no_such_tool.png\""), 1u);
}

}  // namespace
