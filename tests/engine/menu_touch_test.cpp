/*
 * Drives menus with simulated fingers and checks which items are pressed, released and activated.
 * Journal items sit at fixed points, touches go in through the host, and stepping frames lets the
 * menu react before the journal is compared. Where a touch should go past the menu, a probe writes
 * to the same journal, so the order of the two is checked as well. The last tests take a dialog or
 * menu out of play while a touch is being handled.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/ui/Layer.h"
#include "menu_fixture.h"
#include "support/TouchProbe.h"

using engine::Layer;
using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Node;
using engine::Ref;
using engine::Touch;
using engine::Vec2;
using menutest::Journal;
using menutest::JournalItem;
using menutest::MenuTest;
using testsupport::TouchProbe;

namespace {

// With 100 × 60 items, A covers x 150 to 250 and y 270 to 330, and B covers x 350 to 450. The two
// do not overlap, and kOff lies outside both.
const Vec2 kOnA(200, 300);
const Vec2 kOnB(400, 300);
const Vec2 kOff(200, 500);

struct FingerStep {
    Touch::Phase phase;
    Vec2 point;
};

struct PathCase {
    std::string name;
    std::vector<FingerStep> steps;
    Journal expected;
};

class MenuFingerPath : public MenuTest, public ::testing::WithParamInterface<PathCase> {};

void PrintTo(const PathCase& path, std::ostream* out) {
    *out << path.name;
}

}  // namespace

// Items A and B (100 × 60) centred on kOnA and kOnB; every step is a frame of its own.
TEST_P(MenuFingerPath, SelectsWhilePressedAndActivatesOnReleaseOverTheSameItem) {
    Journal journal;
    JournalItem* a = JournalItem::create("A", journal);
    JournalItem* b = JournalItem::create("B", journal);
    a->setPosition(kOnA);
    b->setPosition(kOnB);
    addMenu({a, b});

    for (const FingerStep& step : GetParam().steps) {
        // The same touch id throughout makes the steps one finger's path.
        host.input().touch(step.phase, step.point, 0);
        host.step();
    }

    EXPECT_EQ(journal, GetParam().expected);
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
}

// Releasing over an item unselects it before activating it. Moves inside the item add no entries:
// (40, 25) is still within its half size of 50 × 30. A touch that begins off the items is not
// followed by the menu, so sliding it onto A later does nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, MenuFingerPath,
    ::testing::Values(
        PathCase{"ReleaseOverTheItem",
                 {{Touch::Phase::Began, kOnA}, {Touch::Phase::Ended, kOnA}},
                 {"A selected", "A unselected", "A activated"}},
        PathCase{"MovesWithinTheItem",
                 {{Touch::Phase::Began, kOnA},
                  {Touch::Phase::Moved, kOnA + Vec2(40, 25)},
                  {Touch::Phase::Ended, kOnA}},
                 {"A selected", "A unselected", "A activated"}},
        PathCase{"MoveOffThenRelease",
                 {{Touch::Phase::Began, kOnA}, {Touch::Phase::Moved, kOff}, {Touch::Phase::Ended, kOff}},
                 {"A selected", "A unselected"}},
        PathCase{"MoveOffAndBack",
                 {{Touch::Phase::Began, kOnA},
                  {Touch::Phase::Moved, kOff},
                  {Touch::Phase::Moved, kOnA},
                  {Touch::Phase::Ended, kOnA}},
                 {"A selected", "A unselected", "A selected", "A unselected", "A activated"}},
        PathCase{"SlideToAnotherItem",
                 {{Touch::Phase::Began, kOnA}, {Touch::Phase::Moved, kOnB}, {Touch::Phase::Ended, kOnB}},
                 {"A selected", "A unselected", "B selected", "B unselected", "B activated"}},
        PathCase{"ReleasedOffWithoutAMove",
                 {{Touch::Phase::Began, kOnA}, {Touch::Phase::Ended, kOff}},
                 {"A selected", "A unselected"}},
        PathCase{"Cancelled",
                 {{Touch::Phase::Began, kOnA}, {Touch::Phase::Cancelled, kOnA}},
                 {"A selected", "A unselected"}},
        PathCase{"BeganOffEveryItem",
                 {{Touch::Phase::Began, kOff}, {Touch::Phase::Moved, kOnA}, {Touch::Phase::Ended, kOnA}},
                 {}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(MenuTest, DisabledItemIsNeitherHitNorActivated) {
    Journal journal;
    JournalItem* item = JournalItem::create("A", journal);
    item->setPosition(kOnA);
    TouchProbe below(scene, "below", &journal);
    addMenu({item});
    item->setEnabled(false);

    host.step(host.input().tap(kOnA));

    // A press that the menu takes does not reach the probe, so these entries show that the
    // disabled item let the touch pass.
    EXPECT_EQ(journal, (Journal{"below began", "below ended"}));
}

struct DisableCase {
    std::string name;
    // True sends a move before the release, so the item must be dropped on the move; false leaves
    // that to the release.
    bool moveAfterDisabling;
};

class ItemDisabledWhilePressed : public MenuTest, public ::testing::WithParamInterface<DisableCase> {};

void PrintTo(const DisableCase& disable, std::ostream* out) {
    *out << disable.name;
}

TEST_P(ItemDisabledWhilePressed, IsDroppedAndNotActivated) {
    Journal journal;
    JournalItem* item = JournalItem::create("A", journal);
    item->setPosition(kOnA);
    addMenu({item});

    host.input().touchBegan(kOnA);
    host.step();
    item->setEnabled(false);
    if (GetParam().moveAfterDisabling) {
        // One point aside is still well inside the item, so the unselect comes from the disabling
        // and not from leaving the box.
        host.input().touchMoved(kOnA + Vec2(1, 0));
        host.step();
        EXPECT_FALSE(item->isSelected());
    }
    host.input().touchEnded(kOnA);
    host.step();

    // Both cases expect the same journal: one unselect and no activation, although the finger
    // lifts over the item.
    EXPECT_EQ(journal, (Journal{"A selected", "A unselected"}));
}

INSTANTIATE_TEST_SUITE_P(Moments, ItemDisabledWhilePressed,
                         ::testing::Values(DisableCase{"ThenMoved", true},
                                           DisableCase{"ThenReleased", false}),
                         [](const ::testing::TestParamInfo<DisableCase>& info) { return info.param.name; });

struct HitCase {
    std::string name;
    // Changes the item (or the menu's parent) after the menu is placed at the origin.
    std::function<void(MenuItem* item, Node* parent)> transform;
    // From the item's centre, in world points.
    Vec2 offset;
    bool hits;
};

class MenuHitArea : public MenuTest, public ::testing::WithParamInterface<HitCase> {};

void PrintTo(const HitCase& hit, std::ostream* out) {
    *out << hit.name;
}

TEST_P(MenuHitArea, FollowsTheItemsFullTransform) {
    Journal journal;
    JournalItem* item = JournalItem::create("A", journal);
    item->setPosition(kOnA);
    Node* parent = Node::create();
    scene->addChild(parent);
    addMenu({item}, parent);
    const HitCase& hit = GetParam();
    hit.transform(item, parent);

    // The tap point is worked out after the transform, so the offset counts from the centre where
    // the item ended up.
    host.step(host.input().tap(centreOf(item) + hit.offset));

    // Any entry counts as a hit; a tap that misses must leave the journal empty.
    EXPECT_EQ(!journal.empty(), hit.hits) << ::testing::PrintToString(journal);
}

// Half the item's size in world points, across and up: unchanged or mirrored 50 × 30, scaled 5 ×
// 3, turned 30 × 50, under the stretched parent 100 × 15. Under the parent at scale 0 it shrinks
// to a point.
const auto kUnchanged = [](MenuItem*, Node*) {};
const auto kScaledTo01 = [](MenuItem* item, Node*) { item->setScale(0.1f); };
const auto kRotated90 = [](MenuItem* item, Node*) { item->setRotation(90); };
const auto kMirrored = [](MenuItem* item, Node*) { item->setScaleX(-1); };
const auto kParentStretched = [](MenuItem*, Node* parent) { parent->setScale(2, 0.5f); };
const auto kParentAtScale0 = [](MenuItem*, Node* parent) { parent->setScale(0); };

// The offsets fall just inside or outside those half sizes. (0, 20) would hit an unstretched item,
// which reaches 30 upwards, but the parent cuts that to 15. At scale 0 a world point cannot be
// mapped back into the item, so even its centre must miss.
INSTANTIATE_TEST_SUITE_P(
    Transforms, MenuHitArea,
    ::testing::Values(HitCase{"NearTheEdge", kUnchanged, {48, 28}, true},
                      HitCase{"JustOutside", kUnchanged, {52, 0}, false},
                      HitCase{"ScaledTo01Inside", kScaledTo01, {4, 2}, true},
                      HitCase{"ScaledTo01OutsideItsSmallWidth", kScaledTo01, {6, 0}, false},
                      HitCase{"ScaledTo01OutsideItsSmallHeight", kScaledTo01, {0, 4}, false},
                      HitCase{"RotatedAlongItsLength", kRotated90, {0, 45}, true},
                      HitCase{"RotatedAcrossItsWidth", kRotated90, {45, 0}, false},
                      HitCase{"MirroredInside", kMirrored, {-45, 0}, true},
                      HitCase{"UnderAStretchedParentInside", kParentStretched, {95, 0}, true},
                      HitCase{"UnderAStretchedParentAbove", kParentStretched, {0, 20}, false},
                      HitCase{"UnderAScale0ParentAtItsCentre", kParentAtScale0, {0, 0}, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

// One reason for a menu to take no touch: `hide` receives the menu, its item and the parent above
// them, and changes one of the three.
struct HiddenCase {
    std::string name;
    std::function<void(Menu* menu, MenuItem* item, Node* parent)> hide;
};

class MenuThatCannotBePressed : public MenuTest, public ::testing::WithParamInterface<HiddenCase> {};

void PrintTo(const HiddenCase& hidden, std::ostream* out) {
    *out << hidden.name;
}

TEST_P(MenuThatCannotBePressed, LetsTheTouchGoOnWithoutActivating) {
    Journal journal;
    JournalItem* item = JournalItem::create("A", journal);
    item->setPosition(kOnA);
    Node* parent = Node::create();
    scene->addChild(parent);
    TouchProbe below(scene, "below", &journal);
    Menu* menu = addMenu({item}, parent);
    GetParam().hide(menu, item, parent);

    host.step(host.input().tap(kOnA));

    // The probe gets both ends of the touch, so the menu must not swallow it in this state.
    EXPECT_EQ(journal, (Journal{"below began", "below ended"}));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, MenuThatCannotBePressed,
    ::testing::Values(
        HiddenCase{"MenuDisabled", [](Menu* menu, MenuItem*, Node*) { menu->setEnabled(false); }},
        HiddenCase{"MenuHidden", [](Menu* menu, MenuItem*, Node*) { menu->setVisible(false); }},
        HiddenCase{"AncestorHidden", [](Menu*, MenuItem*, Node* parent) { parent->setVisible(false); }},
        HiddenCase{"ItemHidden", [](Menu*, MenuItem* item, Node*) { item->setVisible(false); }}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

TEST_F(MenuTest, TopmostOfOverlappingItemsIsPressed) {
    Journal journal;
    JournalItem* first = JournalItem::create("first", journal);
    JournalItem* second = JournalItem::create("second", journal);
    first->setPosition(kOnA);
    // The first item covers x 150 to 250 and this one 180 to 280, so the tap at 210 lies on both.
    // The one added later is on top and wins.
    second->setPosition(kOnA + Vec2(30, 0));
    addMenu({first, second});

    host.step(host.input().tap(kOnA + Vec2(10, 0)));

    EXPECT_EQ(journal, (Journal{"second selected", "second unselected", "second activated"}));
}

TEST_F(MenuTest, MenuTracksOneTouchAtATime) {
    Journal journal;
    JournalItem* item = JournalItem::create("A", journal);
    item->setPosition(kOnA);
    TouchProbe below(scene, "below", &journal);
    addMenu({item});

    // Two fingers land on the item in the same frame. The menu follows finger 0 and lets finger 1
    // go on to the probe, so lifting finger 1 must not release the item.
    host.input().touchBegan(kOnA, 0);
    host.input().touchBegan(kOnA, 1);
    host.step();
    host.input().touchEnded(kOnA, 1);
    host.step();
    host.input().touchEnded(kOnA, 0);
    host.step();

    EXPECT_EQ(journal, (Journal{"A selected", "below began", "below ended", "A unselected", "A activated"}));
}

namespace {

// What a dialog's close handler saw after removing the dialog from its parent.
struct CloseReport {
    // Points outside the dialog, because it is read after the dialog is gone. The flag and the
    // report must both outlive the dialog, whose destructor writes through them.
    bool* destroyed = nullptr;
    // Kept for comparing addresses; it is not to be dereferenced once the dialog is gone.
    Ref* sender = nullptr;
    bool destroyedBeforeTheHandlerReturned = false;
    std::size_t childrenAfterRemoval = 0;
    int overrideCalls = 0;
};

// A dialog whose close button removes the dialog from its parent and carries on.
class Dialog : public Layer {
public:
    // A template, so that a subclass gets the same construction steps and comes back under its own
    // type.
    template <class T = Dialog>
    static T* create(CloseReport& report) {
        auto* dialog = new T();
        // Set right after construction, since the destructor writes through it without a null
        // check.
        dialog->report_ = &report;
        dialog->init();
        dialog->autorelease();
        return dialog;
    }
    ~Dialog() override { *report_->destroyed = true; }
    bool init() override {
        Layer::init();
        // onClose is virtual, and a pointer to a virtual member calls the override, so in a
        // ShopDialog this button reaches ShopDialog::onClose.
        auto* close =
            MenuItemImage::create("button.png", "button_down.png", this, menu_handler(Dialog::onClose));
        close->setPosition(kOnA);
        Menu* menu = Menu::create(close, nullptr);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
        return true;
    }
    virtual void onClose(Ref* sender) {
        // From here on the dialog has no parent, yet the lines below still use its members. That
        // works only while something else keeps it alive until the handler returns, which is what
        // the report records.
        removeFromParent();
        report_->sender = sender;
        report_->destroyedBeforeTheHandlerReturned = *report_->destroyed;
        report_->childrenAfterRemoval = getChildrenCount();
    }

protected:
    CloseReport* report_ = nullptr;
};

class ShopDialog : public Dialog {
public:
    void onClose(Ref* sender) override {
        ++report_->overrideCalls;
        Dialog::onClose(sender);
    }
};

}  // namespace

TEST_F(MenuTest, CallbackThatRemovesTheMenusDialogRunsToItsEndAndTheDialogDiesAfterIt) {
    bool destroyed = false;
    CloseReport report;
    report.destroyed = &destroyed;
    scene->addChild(Dialog::create<ShopDialog>(report));
    host.step();  // the pool lets go: the scene is the dialog's only owner
    // Looked up before the tap, while the button still exists.
    MenuItem* closeButton = host.findFirst<MenuItem>();

    host.step(host.input().tap(kOnA));

    EXPECT_EQ(report.overrideCalls, 1);
    EXPECT_EQ(report.sender, closeButton);
    EXPECT_FALSE(report.destroyedBeforeTheHandlerReturned);
    // The menu is still the dialog's child: removal detaches the dialog from the scene but does
    // not empty it.
    EXPECT_EQ(report.childrenAfterRemoval, 1u);
    // Once the tap's frames have run, nothing may still hold the dialog.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// A menu whose exit keeps its pressed item pressed.
class StickyMenu : public Menu {
public:
    static StickyMenu* create(MenuItem* item) {
        auto* menu = new StickyMenu();
        menu->initWithArray({item});
        menu->autorelease();
        return menu;
    }
    // Goes past Menu::onExit to the layer's version, so the menu's own release of the pressed item
    // is skipped.
    void onExit() override { Layer::onExit(); }
};

struct ExitCase {
    std::string name;
    std::function<Menu*(MenuItem*)> make;
    bool pressedAfterExit;
    Journal expected;
};

class MenuLeavingWhilePressed : public MenuTest, public ::testing::WithParamInterface<ExitCase> {};

void PrintTo(const ExitCase& exit, std::ostream* out) {
    *out << exit.name;
}

// The touch that pressed the item ends after the menu has left and come back.
TEST_P(MenuLeavingWhilePressed, ReleasesThePressedItemUnlessItsExitSkipsIt) {
    Journal journal;
    JournalItem* item = JournalItem::create("A", journal);
    item->setPosition(kOnA);
    Menu* menu = GetParam().make(item);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    host.input().touchBegan(kOnA);
    host.step();

    // Called directly instead of removing the menu, so the menu keeps its parent and can receive
    // the end of the same touch after coming back.
    menu->onExit();
    EXPECT_EQ(item->isSelected(), GetParam().pressedAfterExit);
    menu->onEnter();
    host.input().touchEnded(kOnA);
    host.step();

    EXPECT_EQ(journal, GetParam().expected);
}

// The plain menu unselects its item on exit and no longer follows the touch, so the later release
// adds nothing. The sticky one still follows it, so the release unselects and activates as it
// would without the exit.
INSTANTIATE_TEST_SUITE_P(Menus, MenuLeavingWhilePressed,
                         ::testing::Values(ExitCase{"Plain",
                                                    [](MenuItem* item) { return Menu::create(item); },
                                                    false,
                                                    {"A selected", "A unselected"}},
                                           ExitCase{"SkippingTheRelease",
                                                    [](MenuItem* item) { return StickyMenu::create(item); },
                                                    true,
                                                    {"A selected", "A unselected", "A activated"}}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });
