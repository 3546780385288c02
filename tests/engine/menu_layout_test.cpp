/*
 * Checks the ways to build a menu and how its alignment calls place items. Items carry tags
 * counting from 1, so the creation test can compare child order as a list of numbers. The
 * alignment tests scale items, add them to a menu at the origin and compare their positions with
 * centres worked out by hand.
 */
#include <functional>
#include <string>
#include <vector>

#include "menu_fixture.h"

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Node;
using engine::Vec2;
using menutest::MenuTest;

namespace {

// Items tagged 1, 2, 3, … of `count` pictures each 100 × 60.
std::vector<MenuItem*> taggedItems(int count) {
    std::vector<MenuItem*> items;
    for (int tag = 1; tag <= count; ++tag) {
        MenuItem* item = MenuItemImage::create("button.png", "button_down.png", nullptr);
        item->setTag(tag);
        items.push_back(item);
    }
    return items;
}

std::vector<int> childTags(const Node* menu) {
    std::vector<int> tags;
    for (const Node* child : menu->getChildren())
        tags.push_back(child->getTag());
    return tags;
}

struct CreationCase {
    std::string name;
    std::function<Menu*(const std::vector<MenuItem*>&)> create;
    std::vector<int> tags;
};

class MenuCreation : public MenuTest, public ::testing::WithParamInterface<CreationCase> {};

void PrintTo(const CreationCase& creation, std::ostream* out) {
    *out << creation.name;
}

}  // namespace

TEST_P(MenuCreation, HoldsItsItemsInOrderAtTheWindowCentre) {
    // Three items are made whatever the case uses; the tags found in the menu show which ones it
    // took.
    Menu* menu = GetParam().create(taggedItems(3));
    scene->addChild(menu);

    EXPECT_EQ(childTags(menu), GetParam().tags);
    // No position is set here, so this is where a menu starts out: half of a 720 × 1280 window.
    EXPECT_EQ(menu->convertToWorldSpace(Vec2::ZERO), Vec2(360, 640));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MenuCreation,
    ::testing::Values(
        CreationCase{"Empty", [](const std::vector<MenuItem*>&) { return Menu::create(); }, {}},
        CreationCase{"OneItem",
                     [](const std::vector<MenuItem*>& items) { return Menu::createWithItem(items[0]); },
                     {1}},
        CreationCase{"ItemsUpToTheFirstNull",
                     [](const std::vector<MenuItem*>& items) {
                         // The null ends the list, so the third item is left out even though it is
                         // valid.
                         return Menu::create(items[1], items[0], nullptr, items[2]);
                     },
                     {2, 1}},
        CreationCase{"AVector",
                     [](const std::vector<MenuItem*>& items) { return Menu::createWithArray(items); },
                     {1, 2, 3}},
        CreationCase{"ItemsAddedLater",
                     [](const std::vector<MenuItem*>& items) {
                         Menu* menu = Menu::create(items[2], nullptr);
                         // An item added afterwards follows the ones from creation: tag 3, then
                         // tag 1.
                         menu->addChild(items[0]);
                         return menu;
                     },
                     {3, 1}}),
    [](const ::testing::TestParamInfo<CreationCase>& info) { return info.param.name; });

namespace {

// One row to lay out: the scale of each item, the gap between neighbours and the expected centres.
// Two plain items with a gap of 20 make a row of 100 + 20 + 100 = 220, which starts at -110 and
// puts the centres at -60 and 60.
struct AlignmentCase {
    std::string name;
    std::vector<Vec2> scales;
    float padding;
    std::vector<float> centres;
};

class MenuAlignment : public MenuTest, public ::testing::WithParamInterface<AlignmentCase> {};

void PrintTo(const AlignmentCase& alignment, std::ostream* out) {
    *out << alignment.name;
}

}  // namespace

// Items 100 × 60 points before scaling.
TEST_P(MenuAlignment, HorizontallyCentresTheRowOnTheMenuOriginFirstItemLeftmost) {
    const AlignmentCase& alignment = GetParam();
    std::vector<MenuItem*> items = taggedItems(static_cast<int>(alignment.scales.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setScale(alignment.scales[i].x, alignment.scales[i].y);
    // The scales are in place before the alignment call, since the row is measured from scaled
    // widths.
    Menu* menu = addMenu(items);

    menu->alignItemsHorizontallyWithPadding(alignment.padding);

    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), alignment.centres[i]) << "item " << i;
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), 0) << "item " << i;
    }
}

// A negative gap overlaps the items: 300 - 60 = 240, from -120, gives -70, 0 and 70. In the last
// case the mirrored item counts as 100 wide, not -100, and the other as 50. That row is 170 wide
// and starts at -85, with centres at -35 and -85 + 100 + 20 + 25 = 60.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuAlignment,
    ::testing::Values(AlignmentCase{"One", {{1, 1}}, 20, {0}},
                      AlignmentCase{"TwoAtPadding20", {{1, 1}, {1, 1}}, 20, {-60, 60}},
                      AlignmentCase{
                          "ThreeOverlappingAtPaddingMinus30", {{1, 1}, {1, 1}, {1, 1}}, -30, {-70, 0, 70}},
                      AlignmentCase{"QuarterWindowPadding", {{1, 1}, {1, 1}}, 720.0f / 4, {-140, 140}},
                      AlignmentCase{"ScaledAndMirrored", {{-1, 1}, {0.5f, 2}}, 20, {-35, 60}}),
    [](const ::testing::TestParamInfo<AlignmentCase>& info) { return info.param.name; });

TEST_F(MenuTest, VerticalAlignmentStacksFirstItemTopmost) {
    std::vector<MenuItem*> items = taggedItems(3);
    items[1]->setScale(1, 0.5f);
    Menu* menu = addMenu(items);

    menu->alignItemsVerticallyWithPadding(10);

    // Scaled heights of 60, 30 and 60 with two gaps of 10 make 170. From the top at 85, the
    // centres are 85 - 30 = 55, 85 - 60 - 10 - 15 = 0 and -85 + 30 = -55.
    EXPECT_FLOAT_EQ(items[0]->getPositionY(), 55);
    EXPECT_FLOAT_EQ(items[1]->getPositionY(), 0);
    EXPECT_FLOAT_EQ(items[2]->getPositionY(), -55);
    for (MenuItem* item : items)
        EXPECT_FLOAT_EQ(item->getPositionX(), 0);
}
