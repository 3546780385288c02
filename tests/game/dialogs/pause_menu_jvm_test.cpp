/*
 * Opens the pause menu over a dialog caller and checks its layout, its buttons and the picture
 * that sharing saves. Setup names a writable folder from the Java side, and the screenshot is
 * expected there as screen.png. A share tap ends in a capture drawn without the menu and a Java
 * call carrying the file's path, so tests read the picture after stepping the frame. Red squares
 * on an otherwise transparent capture show what was drawn and what was left out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "dialogs/UI_PauseMenuLayer.h"
#include "engine/base/Array.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "game/dialogs/DialogJvmTestSupport.h"

using engine::Vec2;

// The pause menu: where its buttons sit, home, close, and the share of a picture of the game.
namespace {

constexpr const char* kHome = "ui_tk_home_1.png";
constexpr const char* kShare = "ui_tk_share_1.png";
constexpr const char* kClose = "ui_gban_1.png";
const engine::Color4B kRed(230, 20, 20, 255);

class PauseMenu : public dialogtest::DialogJvmTest {
protected:
    // The base launches the game and clears the recorded calls, so it comes first; the folder then
    // takes a frame to arrive. It ends in a slash, as screen.png is appended directly.
    void SetUp() override {
        DialogJvmTest::SetUp();
        folder = host.folder() + "/shared/";
        setWritableFolderFromJava(folder);
        screen = folder + "screen.png";
    }
    UI_PauseMenuLayer* openMenu() {
        auto* menu = open<UI_PauseMenuLayer>([this] { return UI_PauseMenuLayer::create(caller); });
        stepToFrame(12);
        return menu;
    }
    // A red square under the menu, where its panel will be.
    engine::Sprite* addRedSquare() {
        engine::Image image(100, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                image.setPixel(x, y, kRed);
        }
        auto* square =
            engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image, "red", 1.0f));
        square->setPosition(320, 432);
        caller->addChild(square);
        return square;
    }
    engine::Image savedPicture() const {
        engine::Image picture;
        // EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(picture.initWithImageFile(screen)) << screen;
        return picture;
    }
    // The pixel showing window point (x, y).
    static engine::Color4B at(const engine::Image& picture, float x, float y) {
        // Window y counts up from the bottom, image rows down from the top: in a 960-high picture,
        // y = 432 is row 960 - 1 - 432 = 527.
        return picture.getPixel(static_cast<int>(x), picture.getHeight() - 1 - static_cast<int>(y));
    }

    std::string folder;
    std::string screen;
};

TEST_F(PauseMenu, HomeSitsAboveShareAndCloseInTheCorner) {
    openMenu();
    engine::Sprite* panel = picture("ui_tk_mbk.png");
    engine::MenuItemImage* home = button(kHome);
    engine::MenuItemImage* share = button(kShare);
    engine::MenuItemImage* close = button(kClose);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(share, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), Vec2(535, 627));
    EXPECT_EQ(close->getParent()->getParent(), panel);
    engine::Node* stack = home->getParent();
    EXPECT_EQ(stack, share->getParent());
    EXPECT_EQ(stack->getParent(), panel);
    EXPECT_EQ(stack->getPosition(), Vec2(panel->getContentSize().width / 2, 310));
    // Positions are taken as button centres. Were both 80 high, centres at 45 and -45 would give
    // the gap of 10 (5 to -5) and outer edges at 85 and -85, which is the symmetry checked below.
    const float homeBottom = home->getPositionY() - home->getContentSize().height / 2;
    const float shareTop = share->getPositionY() + share->getContentSize().height / 2;
    EXPECT_NEAR(homeBottom - shareTop, 10, 1e-3);
    EXPECT_NEAR(home->getPositionY() + home->getContentSize().height / 2,
                -(share->getPositionY() - share->getContentSize().height / 2), 1e-3);
    EXPECT_EQ(home->getPositionX(), 0);
}

TEST_F(PauseMenu, HomeOnlyClicks) {
    openMenu();
    tapButton(kHome);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_TRUE(caller->calls().empty());
    EXPECT_EQ(showing<UI_PauseMenuLayer>(), 1u);
}

TEST_F(PauseMenu, ShareSavesTheGameWithoutTheMenuAtTheEndOfTheFrameAndOpensTheSheet) {
    engine::Sprite* square = addRedSquare();
    UI_PauseMenuLayer* menu = openMenu();
    // Queued by hand instead of with tapButton, which would step the frame before the check below
    // is registered. That check finds no file yet in the end-of-frame phase; after the step it is
    // there.
    host.input().tap(dialogtest::centreOf(button(kShare)));
    host.atFrame(host.frame() + 1, engine::FramePhase::EndOfFrame,
                 [this] { EXPECT_FALSE(std::filesystem::exists(screen)); });
    host.step();

    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(javaCalls(),
              std::vector<std::string>{"showNativeShareUI (Ljava/lang/String;Ljava/lang/String;)V \"\", \"" +
                                       screen + "\""});
    EXPECT_EQ(showing<UI_PauseMenuLayer>(), 1u);
    EXPECT_TRUE(menu->isVisible());

    const engine::Image shot = savedPicture();
    ASSERT_EQ(shot.getWidth(), 640);
    ASSERT_EQ(shot.getHeight(), 960);
    // The square undimmed where the panel was, and nothing of panel or backdrop around it.
    EXPECT_EQ(at(shot, square->getPositionX(), square->getPositionY()), kRed);
    const engine::Color4B panelColour = at(shot, 320, 200);
    EXPECT_EQ(panelColour.a, 0) << "the panel or backdrop was drawn";
    EXPECT_EQ(at(shot, 20, 20).a, 0);
}

TEST_F(PauseMenu, WithCaptureNodesChosenOnlyThoseAreDrawn) {
    engine::Sprite* square = addRedSquare();
    engine::Sprite* other = addRedSquare();
    // Moved clear of the first square and not put in the list, so its spot must come out
    // transparent.
    other->setPosition(100, 100);
    engine::Array* nodes = GameSharedService::getGameInstance()->shareCaptureNodes;
    nodes->addObject(square);
    openMenu();
    tapButton(kShare);
    const engine::Image shot = savedPicture();
    EXPECT_EQ(at(shot, 320, 432), kRed);
    EXPECT_EQ(at(shot, 100, 100).a, 0);
    // The list belongs to the game instance rather than the menu, so it is emptied by hand.
    nodes->removeAllObjects();
}

TEST_F(PauseMenu, ShareAndCloseInOneFrameOpenTheSheetOnce) {
    openMenu();
    // Both taps are queued before the step and land in one frame: the menu is gone after it, yet
    // the share still goes out, once.
    host.input().tap(dialogtest::centreOf(button(kShare)));
    host.input().tap(dialogtest::centreOf(button(kClose)));
    host.step();
    EXPECT_EQ(showing<UI_PauseMenuLayer>(), 0u);
    host.step(2);
    EXPECT_EQ(javaCallsTo("showNativeShareUI"), 1u);
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(PauseMenu, CloseClicksAndLeaves) {
    openMenu();
    tapButton(kClose);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(showing<UI_PauseMenuLayer>(), 0u);
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
}

}  // namespace
