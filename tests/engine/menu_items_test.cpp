/*
 * Checks which picture an image item shows and how it manages its picture sprites. The
 * parameterised test puts an item into a state by touch or by disabling it, then lists the sprites
 * left visible. The other tests cover refused pictures, swapping pictures on an item already in a
 * menu, and how opacity and colour travel from layer to menu to item.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Layer.h"
#include "menu_fixture.h"

using engine::Color3B;
using engine::Layer;
using engine::Menu;
using engine::MenuItemImage;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using menutest::MenuTest;

namespace {

const Vec2 kCentre(200, 300);

// The picture names of the item's visible sprite children.
std::vector<std::string> visiblePictures(const Node* item) {
    std::vector<std::string> names;
    for (Node* child : item->getChildren()) {
        // Children that are not sprites are skipped. Two pictures left visible would give two
        // names and fail the comparison.
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (sprite && sprite->isVisible())
            names.push_back(sprite->getTextureName());
    }
    return names;
}

// Position of a node in drawing order, where a larger index is drawn later. A node that is not in
// the list gets the list's size, so it compares as later than the nodes that are.
std::size_t drawIndex(const Node* node) {
    std::vector<Node*> order = engine::Director::getInstance()->sceneGraphOrder(false);
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), node) - order.begin());
}

struct StateCase {
    std::string name;
    std::string selected;
    std::string disabled;
    std::function<void(testsupport::TestHost&, MenuItemImage*)> act;
    std::string shown;
};

class ItemPictures : public MenuTest, public ::testing::WithParamInterface<StateCase> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
void PrintTo(const StateCase& state, std::ostream* out) {
    *out << state.name;
}

const auto kLeftAlone = [](testsupport::TestHost&, MenuItemImage*) {};
// The step delivers the touch; until then the item has not reacted to it.
const auto kPressed = [](testsupport::TestHost& host, MenuItemImage*) {
    host.input().touchBegan(kCentre);
    host.step();
};
const auto kReleased = [](testsupport::TestHost& host, MenuItemImage* item) {
    kPressed(host, item);
    host.input().touchEnded(kCentre);
    host.step();
};
const auto kDisabled = [](testsupport::TestHost&, MenuItemImage* item) { item->setEnabled(false); };

}  // namespace

TEST_P(ItemPictures, OnePictureShowsForTheItemsState) {
    const StateCase& state = GetParam();
    MenuItemImage* item = MenuItemImage::create("button.png", state.selected, state.disabled, nullptr);
    ASSERT_NE(item, nullptr);
    item->setPosition(kCentre);
    addMenu({item});

    // Runs once the menu is in the scene, as touches reach the item through it.
    state.act(host, item);

    EXPECT_EQ(visiblePictures(item), std::vector<std::string>{state.shown});
    EXPECT_EQ(item->getContentSize(), Size(100, 60));
}

// The case name becomes the end of the test's name, so it must be unique here and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, ItemPictures,
    ::testing::Values(StateCase{"Normal", "button_down.png", "button_off.png", kLeftAlone, "button.png"},
                      StateCase{"Pressed", "button_down.png", "button_off.png", kPressed, "button_down.png"},
                      StateCase{"Released", "button_down.png", "button_off.png", kReleased, "button.png"},
                      StateCase{"PressedWithoutASelectedPicture", "", "", kPressed, "button.png"},
                      StateCase{"SamePictureForBothStatesPressed", "button.png", "", kPressed, "button.png"},
                      StateCase{"Disabled", "button_down.png", "button_off.png", kDisabled, "button_off.png"},
                      StateCase{"DisabledWithoutADisabledPicture", "button_down.png", "", kDisabled,
                                "button.png"}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return info.param.name; });

TEST_F(MenuTest, ItemWithAMissingPictureIsNotCreated) {
    // One picture that fails to load is enough to give up the whole item, though the normal one
    // exists.
    EXPECT_EQ(MenuItemImage::create("button.png", "missing.png", nullptr), nullptr);
    EXPECT_TRUE(host.logs().hasLineContaining("missing.png"));
}

TEST_F(MenuTest, PictureThatHasAParentIsRefused) {
    Sprite* picture = Sprite::create("button.png");
    scene->addChild(picture);

    // A node has one parent at a time, so the item cannot take over a sprite that the scene
    // already holds.
    EXPECT_EQ(MenuItemImage::createWithSprites(picture, nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(
        host.logs().hasLineContaining("engine: MenuItemImage refused a picture that already has a parent"));
}

TEST_F(MenuTest, SwappedPicturesStayBeneathTheItemsOtherChildrenAndSetItsSize) {
    MenuItemImage* item = MenuItemImage::createWithSprites(
        Sprite::create("button.png"), Sprite::create("button_down.png"), nullptr, nullptr);
    item->setPosition(kCentre);
    Node* glow = Node::create();
    Node* badge = Node::create();
    item->addChild(glow, -1);
    item->addChild(badge);
    addMenu({item});

    Sprite* sale = Sprite::create("wide.png");
    item->setNormalImage(sale);
    item->setSelectedImage(Sprite::create("button_off.png"));

    // The size comes from the normal picture, 200 × 50, although a 100 × 60 selected picture was
    // set after it.
    EXPECT_EQ(item->getContentSize(), Size(200, 50));
    EXPECT_EQ(item->getNormalImage(), sale);
    EXPECT_EQ(visiblePictures(item), std::vector<std::string>{"wide.png"});
    // Even a child at z-order -1 is drawn over the item's pictures.
    EXPECT_LT(drawIndex(sale), drawIndex(glow));
    EXPECT_LT(drawIndex(glow), drawIndex(badge));
    // The wider picture must grow about the item's centre: (100, 25) in its content still maps to
    // (200, 300).
    EXPECT_EQ(centreOf(item), kCentre);
}

TEST_F(MenuTest, MenusAndItemsPassOpacityAndColourOnButLayersDoNot) {
    Layer* dimmer = Layer::create();
    scene->addChild(dimmer);
    MenuItemImage* item = MenuItemImage::create("button.png", "button_down.png", nullptr);
    Menu* menu = addMenu({item}, dimmer);

    dimmer->setOpacity(0);
    menu->setOpacity(128);
    item->setColor(Color3B(255, 0, 0));

    // The layer's opacity of 0 would bring this to 0 if it were passed on.
    EXPECT_EQ(menu->getDisplayedOpacity(), 128);
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 128);
    EXPECT_EQ(item->getNormalImage()->getDisplayedColor(), Color3B(255, 0, 0));
}
