/*
 * Launches the game, steps it a counted number of frames and compares where nodes stand, which
 * sounds played and which Java calls were recorded. Buttons are looked up by the picture they
 * show, so a successful lookup also proves the state a button is in. The music flag lives in the
 * shared game instance and outlasts a scene, while a node pointer belongs to one scene, so the
 * tests look buttons up again after a scene change. Frame arithmetic carries the timing checks,
 * and a tap itself uses up one frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_StartScene.h"
#include "support/NodeFinder.h"
#if __has_include("promotion/TQzoltaSprite.h") && __has_include("promotion/TQAddShortcutSprite.h")
#include "promotion/TQAddShortcutSprite.h"
#include "promotion/TQzoltaSprite.h"
#endif

using engine::AudioCallKind;
using engine::Vec2;

// The title scene: its build-in, its corner buttons at two window shapes, the start button
// that takes taps while it slides, the music toggle and the mini-game hub pushed over it.
// Frames count from the title's entry at frame 1; its actions take their first, zero-time
// step one frame later.
namespace {

// The host runs 60 frames to a second, so a time in seconds times this gives frames.
constexpr uint64_t kOneSecond = 60;
// The start button waits 0.3 s and slides for 0.5 s: it arrives 49 frames after the entry.
constexpr uint64_t kStartLeaves = 19;
// 0.3 s is 18 frames and 0.8 s is 48; the zero-time first step adds one to both, which gives 19
// and 49.
constexpr uint64_t kStartArrives = 49;

class TitleScene : public roadtest::RoadJvmTest {
protected:
    engine::MenuItemImage* startButton() const { return buttonShowing("ui_start_1.png"); }
    engine::MenuItemImage* miniGamesButton() const { return buttonShowing("common/pt_play4.png"); }
    // The toggle shows ui_music_1.png while music is on and ui_music_3.png while it is off, so
    // both are tried. The result is null when neither is on screen.
    engine::MenuItemImage* musicButton() const {
        engine::MenuItemImage* on = buttonShowing("ui_music_1.png");
        return on ? on : buttonShowing("ui_music_3.png");
    }
    // Returns the normal picture first and the selected one second. It dereferences the toggle
    // unchecked, so call it only while a scene with the toggle is running.
    std::vector<std::string> musicPictures() const {
        engine::MenuItemImage* music = musicButton();
        return {roadtest::textureName(music->getNormalImage()),
                roadtest::textureName(music->getSelectedImage())};
    }
    // Compares world positions, so the parent a node hangs under does not matter. The ASSERT
    // leaves just this helper on a null node; the calling test runs on with the failure recorded.
    static void expectAt(const engine::Node* node, const Vec2& expected, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        const Vec2 actual = roadtest::worldAnchor(node);
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    }
};

// One frame size with the window height it must lead to. The width is fitted to 640 units, so a
// 720 x 1280 frame gives 1280 * 640 / 720 = 1137.78.
struct WindowShape {
    const char* name;
    engine::Size frame;
    float height;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// WindowShape. Failures then show the shape's name rather than its raw bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

class TitleAtWindowShape : public TitleScene, public testing::WithParamInterface<WindowShape> {};

TEST_P(TitleAtWindowShape, BuildsInAndPlacesItsCornersFromTheWindow) {
    launch(GetParam().frame);
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    ASSERT_FLOAT_EQ(W, 640.0f);
    ASSERT_NEAR(H, GetParam().height, 0.01);
    EXPECT_EQ(javaCallCount("showAD(false)"), 1u);

    engine::Sprite* title = spriteShowing("ui_kjjm_zt.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 1.0f));
    expectAt(title, {0.5f * W, 0.97f * H}, "title");
    // The title starts almost invisible: a hundredth of its size and fully transparent. The checks
    // at frame 61 find it at full size and opaque, one second plus the zero-time step later.
    EXPECT_FLOAT_EQ(title->getScale(), 0.01f);
    EXPECT_EQ(title->getOpacity(), 0);

    // The slide's heights are absolute: they stay put at any window height.
    engine::MenuItemImage* start = startButton();
    // With W = 640 the slide runs from x = 768, beyond the right edge, to x = 416. The pointer
    // stays valid throughout because the scene is not replaced in this test.
    expectAt(start, {1.2f * W, 360}, "start at the entry");
    stepToSceneFrame(kStartLeaves);
    expectAt(start, {1.2f * W, 360}, "start until 0.3 s");
    stepToSceneFrame(kStartArrives);
    expectAt(start, {0.65f * W, 410}, "start at 0.8 s");

    stepToSceneFrame(kOneSecond + 1);
    EXPECT_FLOAT_EQ(title->getScale(), 1.0f);
    EXPECT_EQ(title->getOpacity(), 255);

    engine::MenuItemImage* battery = buttonShowing("ui_battery_icon.png");
    engine::MenuItemImage* mini = miniGamesButton();
    engine::MenuItemImage* music = musicButton();
    engine::MenuItemImage* privacy = buttonShowing("common/privacy.png");
    // The sizes read below dereference these four pointers, so a missing button has to end the
    // test here.
    for (engine::MenuItemImage* item : {battery, mini, music, privacy})
        ASSERT_NE(item, nullptr);
    const engine::Size b = battery->getContentSize();
    const engine::Size m = mini->getContentSize();
    const engine::Size t = music->getContentSize();
    const engine::Size p = privacy->getContentSize();
    expectAt(battery, {0.5f * W, H - b.height / 2}, "battery");
    expectAt(mini, {m.width / 2, m.height / 2}, "mini games");
    // The toggle stands 0.7 of its own size in from the top and right edges, whereas the other
    // corner buttons use half of theirs and so sit closer to the edge.
    expectAt(music, {W - 0.7f * t.width, H - 0.7f * t.height}, "music");
    expectAt(privacy, {p.width / 2, H - p.height / 2}, "privacy");
#if __has_include("promotion/TQzoltaSprite.h") && __has_include("promotion/TQAddShortcutSprite.h")
    engine::Node* portal = find<TQzoltaSprite>();
    engine::Node* shortcut = find<TQAddShortcutSprite>();
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(shortcut, nullptr);
    // The portal takes its height from the mini-games button, not from its own size, so the two
    // stay on one row. The shortcut is then placed 140 units to the left of the portal.
    expectAt(portal, {W - portal->getContentSize().width / 2, m.height / 2}, "portal");
    expectAt(shortcut, {portal->getPositionX() - 140, portal->getPositionY()}, "shortcut");
#endif
}

INSTANTIATE_TEST_SUITE_P(Frames, TitleAtWindowShape,
                         testing::Values(WindowShape{"Tall", {640, 960}, 960.0f},
                                         WindowShape{"Sixteen_by_nine", {720, 1280}, 1137.78f}),
                         [](const testing::TestParamInfo<WindowShape>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TitleScene, StartTakesATapMidSlideWhereItIsNow) {
    launch();
    engine::MenuItemImage* start = startButton();
    // Taken at the entry and still good for the tap below, since the button does not move before
    // frame 19. The assertion makes sure that x = 630 falls inside the box.
    const engine::Rect nowOnScreen = roadtest::worldBox(start);
    ASSERT_LT(nowOnScreen.getMinX(), 630.0f);

    // Where it will come to rest, it is not yet.
    stepToSceneFrame(4);
    tap(Vec2(416, 410));
    EXPECT_NE(find<GR_StartScene>(), nullptr);
    // Drops the showAD(false) made while the title was built, so the two counted at the end both
    // belong to the way into the hall.
    jvm.clearRecordedCalls();

    // At 0.1 s only its left end shows, at the right edge of the window.
    tap(Vec2(630, nowOnScreen.getMidY()));
    // Four frames of stepping plus one for each of the two taps make six, which is 0.1 s and well
    // before the slide begins.
    ASSERT_EQ(host.frame(), enteredAt + 6);
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    EXPECT_EQ(find<GR_StartScene>(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"sub_button.mp3"});
    EXPECT_EQ(javaCallCount("logFlurryEvent(\"GR_HallScene\")"), 1u);
    EXPECT_EQ(javaCallCount("showAD(false)"), 2u);
}

TEST_F(TitleScene, TheMusicToggleKeepsItsStateAcrossScenesAndNeverTouchesTheVolume) {
    launch();
    auto& music = sounds();
    // The launch may already have started the music, so later plays are counted from this
    // baseline.
    const std::size_t playsAtLaunch = music.callsOf(AudioCallKind::PlayMusic).size();

    tap(musicButton());
    EXPECT_FALSE(GameSharedService::getGameInstance()->getIsPlayMusic());
    EXPECT_EQ(music.calls().back().kind, AudioCallKind::StopMusic);
    EXPECT_FALSE(music.music().playing);
    EXPECT_EQ(music.music().file, "game.mp3");
    EXPECT_EQ(musicPictures(), (std::vector<std::string>{"ui_music_3.png", "ui_music_4.png"}));

    // Entering the hall and coming back builds a new title scene. Its toggle must read the shared
    // flag and come up with the off pictures.
    stepToSceneFrame(kStartArrives);
    tap(startButton());
    ASSERT_NE(find<GR_HallScene>(), nullptr);
    tap(buttonShowing("anniu1.png"));
    ASSERT_NE(find<GR_StartScene>(), nullptr);
    EXPECT_EQ(musicPictures(), (std::vector<std::string>{"ui_music_3.png", "ui_music_4.png"}));

    tap(musicButton());
    EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPlayMusic());
    // Exactly one more play than at launch: neither scene change started the music while it was
    // switched off.
    ASSERT_EQ(music.callsOf(AudioCallKind::PlayMusic).size(), playsAtLaunch + 1);
    EXPECT_EQ(music.calls().back().kind, AudioCallKind::PlayMusic);
    EXPECT_EQ(music.music().file, "game.mp3");
    EXPECT_TRUE(music.music().loop);
    EXPECT_TRUE(music.music().playing);
    EXPECT_EQ(musicPictures(), (std::vector<std::string>{"ui_music_1.png", "ui_music_2.png"}));

    // The single volume call dates from before the toggling, so switching off stops the music
    // rather than muting it. The four effects match the four taps in order, and they sound even
    // while the music is off.
    EXPECT_EQ(music.callsOf(AudioCallKind::SetMusicVolume).size(), 1u);
    EXPECT_FLOAT_EQ(music.music().volume, 0.2f);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.mp3", "sub_button.mp3", "sub_button.wav",
                                                   "sub_button.mp3"}));
}

TEST_F(TitleScene, TheHubIsPushedOverTheTitleWhichGoesOnWhereItStoppedWhenItPops) {
    launch();
    engine::Scene* title = host.runningScene();
    constexpr uint64_t kTapFrame = 6;
    stepToSceneFrame(kTapFrame - 1);
    jvm.clearRecordedCalls();

    tap(miniGamesButton());
    EXPECT_EQ(effects(), std::vector<std::string>{"sub_button.mp3"});
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_EQ(host.sceneStack().front(), title);
    EXPECT_EQ(testsupport::NodeFinder::allOfType<MiniGameMainPage>(host.sceneStack().back()).size(), 1u);
    EXPECT_TRUE(isMiniGamePractice);
    // The hub hides the banner as it is built, and again when its grid comes a frame later.
    EXPECT_EQ(javaCalls(),
              (std::vector<std::string>{"showAD(false)", "logFlurryEvent(\"MiniGamesFromStart\")",
                                        "logFlurryTimedEvent(\"MiniGames\")"}));
    host.step();
    EXPECT_EQ(javaCallCount("showAD(false)"), 2u);

    // Together with the step above, two full seconds pass under the hub. That is longer than the
    // whole 49-frame slide, so a title that kept running would have its button at rest by now.
    host.step(static_cast<int>(2 * kOneSecond) - 1);
    engine::MenuItemImage* start = nullptr;
    // The title is covered, so its own tree is searched instead of the running scene.
    for (engine::Node* node : testsupport::NodeFinder::allOfType<engine::MenuItemImage>(title)) {
        auto* item = static_cast<engine::MenuItemImage*>(node);
        if (roadtest::textureName(item->getNormalImage()) == "ui_start_1.png")
            start = item;
    }
    expectAt(start, {768, 360}, "start under the hub");

    std::vector<engine::Sprite*> close = host.findByPicture("MiniGames/UICommon/guanbi1.png");
    ASSERT_EQ(close.size(), 1u);
    tap(close[0]);
    // The close button pops the hub 36 frames after its tap.
    host.step(35);
    ASSERT_NE(host.runningScene(), title);
    host.step();
    ASSERT_EQ(host.runningScene(), title);
    const uint64_t poppedAt = host.frame();

    // It had run for the frames before the tap (its first step counts no time, and the
    // tap's frame was frozen); the rest of its 49 frames come after the pop.
    const uint64_t rest = kStartArrives - (kTapFrame - 1);
    host.step(static_cast<int>(rest - 1));
    EXPECT_NE(roadtest::worldAnchor(start), Vec2(416, 410));
    host.step();
    expectAt(start, {416, 410}, "start after the pop");
    EXPECT_GT(host.frame(), poppedAt);
}

}  // namespace
