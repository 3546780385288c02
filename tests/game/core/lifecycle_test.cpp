#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/SalonApp.h"
#include "engine/actions/MoveBy.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/core/CoreTestSupport.h"
#include "support/ScriptedHttpTransport.h"

using engine::AudioCallKind;
using testsupport::TestHost;

// Background stops the frame loop; foreground restarts it, re-enables sharing, may offer the
// shortcut and asks for a configuration refresh 0.4 s later. The wall clock is the host's.
namespace {

// Every automatic offer of the home-screen shortcut is counted in the store.
constexpr const char* kShortcutAsks = "UDK_RESUME_APP_NUM";
constexpr const char* kShareEnable = "NOTIFICATION_SHAREBUTTON_ENABLE";

// Counts frames drawn.
class CountingRenderer : public engine::Renderer {
public:
    void beginFrame() override { ++frames; }
    void drawTexturedQuad(engine::Texture2D*, const engine::Rect&, const engine::Size&,
                          const engine::AffineTransform&, const engine::Color4B&) override {}
    void endFrame() override {}
    int frames = 0;
};

// A timer on a plain object, outside every scene.
class TickCounter : public engine::Ref {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

class Lifecycle : public testing::Test {
protected:
    void SetUp() override {
        engine::HttpClient::getInstance()->setTransport(transport);
        ASSERT_TRUE(coretest::launchSalon(host));
        host.director()->setRenderer(&renderer);
        host.step();
    }
    void TearDown() override {
        host.director()->setRenderer(nullptr);
        engine::HttpClient::getInstance()->setTransport(nullptr);
    }

    void background() {
        host.enterBackground();
        host.step();
    }
    // Returns the frame of the foreground.
    uint64_t foreground() {
        host.enterForeground();
        host.step();
        return host.frame();
    }
    int shortcutAsks() { return host.store()->getIntegerForKey(kShortcutAsks); }
    // The version checks the configuration sent: the launch's, then one per refresh that went
    // out (a refresh within 90 s of the last attempt sends nothing).
    std::size_t versionChecks() const {
        std::size_t checks = 0;
        for (const std::string& url : transport->requestedUrls())
            checks += url.size() > 9 && url.compare(url.size() - 9, 9, ".ver.json") == 0 ? 1 : 0;
        return checks;
    }
    // The frame at which the checks reach `total`, stepping at most `limit` frames; 0 if never.
    uint64_t frameOfVersionCheck(std::size_t total, int limit) {
        return host.stepUntil([&] { return versionChecks() >= total; }, limit) ? host.frame() : 0;
    }

    SalonApp app;
    TestHost host;
    std::shared_ptr<testsupport::ScriptedHttpTransport> transport =
        std::make_shared<testsupport::ScriptedHttpTransport>();
    CountingRenderer renderer;
    coretest::NotificationRecorder shareEnabled{kShareEnable};
};

TEST_F(Lifecycle, BackgroundFreezesTimersActionsAndDrawingUntilTheForeground) {
    TickCounter counter;
    host.director()->getScheduler()->schedule(timer_selector(TickCounter::tick), &counter, 0.0f, false);
    engine::Node* mover = engine::Node::create();
    host.runningScene()->addChild(mover);
    mover->runAction(engine::MoveBy::create(10.0f, engine::Vec2(600, 0)));
    host.step();

    background();
    EXPECT_TRUE(host.logs().hasLine("---applicationDidEnterBackground"));
    const int ticks = counter.ticks;
    const int drawn = renderer.frames;
    const engine::Vec2 position = mover->getPosition();
    host.step(30);
    EXPECT_EQ(counter.ticks, ticks);
    EXPECT_EQ(renderer.frames, drawn);
    EXPECT_EQ(mover->getPosition(), position);

    foreground();
    EXPECT_EQ(counter.ticks, ticks + 1);
    EXPECT_EQ(renderer.frames, drawn + 1);
    EXPECT_NE(mover->getPosition(), position);
    host.director()->getScheduler()->unscheduleAllForTarget(&counter);
}

TEST_F(Lifecycle, ForegroundAfter45SecondsEnablesSharingAndRefreshesTheConfigurationAfter24Frames) {
    // The launch's configuration attempt is then 95 s old, so the refresh goes out.
    host.advanceWallClock(50);
    background();
    host.advanceWallClock(45);
    const uint64_t back = foreground();

    EXPECT_EQ(shareEnabled.frames, std::vector<uint64_t>{back});
    EXPECT_TRUE(host.logs().hasLine("---applicationWillEnterForeground"));
    EXPECT_EQ(shortcutAsks(), 1) << "only the launch's offer";
    EXPECT_EQ(frameOfVersionCheck(2, 100), back + 24);
}

TEST_F(Lifecycle, TheShortcutIsOfferedOnlyAfterMoreThan45SecondsAway) {
    struct Row {
        int64_t leftAt;
        int64_t away;
        bool offered;
    };
    const Row rows[] = {
        {TestHost::DEFAULT_WALL_CLOCK, 45, false},
        {TestHost::DEFAULT_WALL_CLOCK, 46, true},
        // Past 2038: the time of leaving does not fit 32 bits.
        {(int64_t{1} << 31) + 10, 46, true},
        {(int64_t{1} << 31) + 10, 45, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.leftAt) + " + " + std::to_string(row.away));
        host.setWallClock(row.leftAt);
        background();
        host.advanceWallClock(row.away);
        const int before = shortcutAsks();
        foreground();
        EXPECT_EQ(shortcutAsks(), before + (row.offered ? 1 : 0));
    }
}

TEST_F(Lifecycle, AForegroundWithoutABackgroundDoesNothing) {
    host.advanceWallClock(600);
    foreground();
    host.step(60);
    EXPECT_TRUE(shareEnabled.frames.empty());
    EXPECT_FALSE(host.logs().hasLineContaining("applicationWillEnterForeground"));
    EXPECT_EQ(shortcutAsks(), 1);
    EXPECT_EQ(versionChecks(), 1u) << "only the launch's";
}

TEST_F(Lifecycle, TwoCyclesWithinTheDelayAskForOneRefreshAfter24RunningFrames) {
    host.advanceWallClock(100);
    background();
    const uint64_t first = foreground();
    host.step(10);
    background();
    const uint64_t second = foreground();
    ASSERT_EQ(second, first + 12);

    // 10 running frames before the second background, none in its frozen frame, 14 from the
    // second foreground on.
    EXPECT_EQ(frameOfVersionCheck(2, 100), second + 13);
    host.step(100);
    EXPECT_EQ(versionChecks(), 2u);
    EXPECT_EQ(shareEnabled.frames.size(), 2u);
}

TEST_F(Lifecycle, TheMusicKeepsPlayingThroughBackgroundAndForeground) {
    for (int cycle = 0; cycle < 2; ++cycle) {
        background();
        host.advanceWallClock(100);
        foreground();
    }
    const auto& sound = coretest::sounds();
    EXPECT_TRUE(sound.callsOf(AudioCallKind::StopMusic).empty());
    EXPECT_TRUE(sound.callsOf(AudioCallKind::PauseMusic).empty());
    EXPECT_EQ(sound.callsOf(AudioCallKind::PlayMusic).size(), 1u);
    EXPECT_TRUE(sound.music().playing);
}

}  // namespace
