/*
 * Calls static methods of PubShareService from Java threads and checks when and how each call
 * takes effect in the game. `call` returns once its Java thread has ended, so a test can look at
 * the state between the call and the next step, when a log line may already be there but the
 * stored state is still the old one. One step then runs the queued work on the test's own thread,
 * and the test looks again. The fixture holds the launched scene, the shared game state and the
 * list of recorded Java calls, which is emptied before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/platform/FileUtils.h"
#include "game/core/CoreTestSupport.h"
#include "game/promotion/PromotionTestSupport.h"

using promotiontest::callFromJavaThread;
using promotiontest::JavaArgument;
using testsupport::JvmHost;
using testsupport::TestHost;

// The Java side's callbacks arrive on its own threads; their effects run on the game loop at
// the next frame, in the order they came.
namespace {

// JNI descriptors of the methods called here. GetStaticMethodID looks a method up by name and
// descriptor together, so a mismatch in either gives null and fails the test. REWARD_RESPONSE is
// one boolean and five strings, in the order `offer` passes them.
constexpr const char* NO_ARGUMENTS = "()V";
constexpr const char* REWARD_RESPONSE =
    "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* ONE_STRING = "(Ljava/lang/String;)V";
constexpr const char* ONE_INT = "(I)V";

class JavaCallbacks : public testing::Test {
protected:
    void SetUp() override {
        promotiontest::launchBareScene(host);
        // Calls recorded up to the end of the launch would otherwise count in the test that
        // expects an empty list.
        jvm.clearRecordedCalls();
    }

    void call(const char* method, const char* descriptor = NO_ARGUMENTS,
              const std::vector<JavaArgument>& arguments = {}) {
        callFromJavaThread(jvm, method, descriptor, arguments);
    }
    void offer(const char* icon, const char* name, const char* url, const char* id, const char* local) {
        call("didReceiveRewardResponse", REWARD_RESPONSE, {true, icon, name, url, id, local});
    }
    const RewardDownloadOffer& offered() const { return shared->getRewardDownloadOffer(); }
    uint64_t stepOneFrame() {
        host.step();
        return host.frame();
    }

    // Members are initialised in this order, so the VM is started before the host is built, and
    // the shared state is fetched after both.
    JvmHost& jvm = JvmHost::start();
    TestHost host;
    GameSharedService* shared = GameSharedService::getGameInstance();
};

// `texts` needs five entries in the order icon, name, url, id, local url, the order in which
// `offer` takes them.
void expectTexts(const RewardDownloadOffer& offer, const std::vector<std::string>& texts) {
    EXPECT_EQ(offer.rewardIconUrl, texts[0]);
    EXPECT_EQ(offer.rewardAppName, texts[1]);
    EXPECT_EQ(offer.rewardAppUrl, texts[2]);
    EXPECT_EQ(offer.rewardAppID, texts[3]);
    EXPECT_EQ(offer.rewardAppLocalUrl, texts[4]);
}

TEST_F(JavaCallbacks, ARewardOfferIsLoggedAtOnceAndStoredAtTheNextFrameAndAFailureKeepsItsTexts) {
    offer("i", "n", "u", "id", "l");
    EXPECT_TRUE(host.logs().hasLine(">>>>>>Response1"));
    EXPECT_FALSE(offered().preparedForRewardDownload);
    expectTexts(offered(), {"", "", "", "", ""});

    host.step();
    EXPECT_TRUE(offered().preparedForRewardDownload);
    EXPECT_TRUE(offered().rewardInfoCorrect);
    expectTexts(offered(), {"i", "n", "u", "id", "l"});

    // A failure changes just the correct flag, and that at the next frame; the prepared flag and
    // the five texts stay as the earlier offer left them.
    call("didFailToReceiveRewardResponse");
    EXPECT_TRUE(host.logs().hasLine(">>>>>>Response3"));
    EXPECT_TRUE(offered().rewardInfoCorrect);
    host.step();
    EXPECT_TRUE(offered().preparedForRewardDownload);
    EXPECT_FALSE(offered().rewardInfoCorrect);
    expectTexts(offered(), {"i", "n", "u", "id", "l"});
}

TEST_F(JavaCallbacks, NullTextsBecomeEmptyAndTheLaterOfTwoCallsInOneFrameWins) {
    offer("i", "n", "u", "id", "l");
    host.step();
    // Both calls wait for the same frame and run in turn: the offer replaces the five texts, nulls
    // becoming empty, and the failure then clears the flag but leaves the texts, so "u2" remains.
    offer(nullptr, nullptr, "u2", nullptr, nullptr);
    call("didFailToReceiveRewardResponse");
    host.step();
    EXPECT_FALSE(offered().rewardInfoCorrect);
    expectTexts(offered(), {"", "", "u2", "", ""});
}

TEST_F(JavaCallbacks, AFinishedVideoPostsItsNotificationOneFrameAfterItsHandOff) {
    for (const char* method : {"didCompleteVideo", "onUnityAdsVideoCompleted"}) {
        SCOPED_TRACE(method);
        coretest::NotificationRecorder unlocked("NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL");
        // Two calls before one step lead to a single notification. With F as the hand-off frame it
        // comes at F+1; 30 more steps reach F+30, the third call is handed off at F+31 and its
        // notification comes at F+32.
        call(method);
        call(method);
        const uint64_t handedOff = stepOneFrame();
        EXPECT_TRUE(unlocked.frames.empty());
        host.step(30);
        call(method);
        const uint64_t later = stepOneFrame();
        host.step(5);
        EXPECT_EQ(unlocked.frames, (std::vector<uint64_t>{handedOff + 1, later + 1}));
    }
}

TEST_F(JavaCallbacks, EffectsRunOnTheGameLoopInTheOrderEachJavaThreadCalled) {
    struct Seen {
        std::string caller;
        std::string state;
        std::thread::id thread;
    };
    std::vector<Seen> seen;
    const std::string before = host.writablePath();
    // One Java thread sets three folders, the other three reward offers; after each call it
    // queues a note of what the game loop then sees of its own calls.
    auto folderSeen = [] { return engine::FileUtils::getInstance()->getWritablePath(); };
    auto offerSeen = [this] { return offered().rewardAppName; };
    auto javaThread = [&](const std::string& caller) {
        jvm.runOnJavaThread([&](JNIEnv* env) {
            for (int i = 1; i <= 3; ++i) {
                // The text ends with a slash, so the folder is stored as given and one formula
                // yields the expected strings for both threads.
                const std::string text = host.folder() + caller + std::to_string(i) + "/";
                if (caller == "folders") {
                    promotiontest::callPubShareService(env, "setWritablePaht", ONE_STRING, {text.c_str()});
                } else {
                    promotiontest::callPubShareService(env, "didReceiveRewardResponse", REWARD_RESPONSE,
                                                       {true, "i", text.c_str(), "u", "id", "l"});
                }
                // The note is queued right behind the call it follows, so it sees that call's
                // effect before the same thread's next call replaces it. `caller` is copied
                // because the notes run in the later step, when both threads and their argument
                // strings are gone; the other captures refer to locals of the test, which are
                // still alive.
                host.director()->getScheduler()->post([&, caller] {
                    seen.push_back({caller, caller == "folders" ? folderSeen() : offerSeen(),
                                    std::this_thread::get_id()});
                });
            }
        });
    };
    std::thread first(javaThread, "folders");
    std::thread second(javaThread, "offers");
    first.join();
    second.join();
    // Both threads have ended and no frame has run since, so the effects are still queued and the
    // old values must show.
    EXPECT_EQ(host.writablePath(), before);
    EXPECT_EQ(offered().rewardAppName, "");

    host.step();
    std::vector<std::string> seenBy[2];
    // Notes must run on the thread that steps the host. They are split by caller because the order
    // between the two Java threads isn't fixed, while the order within each one is.
    for (const Seen& note : seen) {
        EXPECT_EQ(note.thread, std::this_thread::get_id());
        seenBy[note.caller == "folders" ? 0 : 1].push_back(note.state);
    }
    for (const char* caller : {"folders", "offers"}) {
        std::vector<std::string> expected;
        for (int i = 1; i <= 3; ++i)
            expected.push_back(host.folder() + caller + std::to_string(i) + "/");
        EXPECT_EQ(seenBy[caller[0] == 'f' ? 0 : 1], expected) << caller;
    }
}

TEST_F(JavaCallbacks, TheWritableFolderEndsWithASlashAndAnEmptyOneIsRefused) {
    struct Case {
        const char* folder;  // below the test's folder; null for a null string
        std::string expected;
        bool refused;
    };
    const std::string tmp = host.folder();
    const std::vector<Case> cases = {
        {nullptr, tmp + "start/", true},
        {"", tmp + "start/", true},
        {"w", tmp + "w/", false},
        {"v/", tmp + "v/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder ? c.folder : "null");
        // Each case starts from the same folder, set directly on this thread, so a refused value
        // shows as "start/" and not as the previous case's folder.
        engine::FileUtils::getInstance()->setWritablePath(tmp + "start/");
        host.logs().clear();
        // `given` must outlive the call, as JavaArgument keeps just the pointer. An empty folder
        // stays empty here; with `tmp` in front it would be a usable path. Example: "w" is sent as
        // tmp + "w" and stored as tmp + "w/".
        const std::string given = c.folder && *c.folder ? tmp + c.folder : "";
        call("setWritablePaht", ONE_STRING, {c.folder ? given.c_str() : nullptr});
        EXPECT_EQ(host.writablePath(), tmp + "start/");
        host.step();
        EXPECT_EQ(host.writablePath(), c.expected);
        EXPECT_EQ(host.logs().hasLineContaining("empty writable path"), c.refused);
    }
    // A name appended to the folder lands inside it.
    auto* files = engine::FileUtils::getInstance();
    // The last case left the folder at tmp + "v/". Without the slash the file would land beside
    // that folder as "va.png".
    ASSERT_TRUE(files->writeStringToFile("x", files->getWritablePath() + "a.png"));
    EXPECT_TRUE(files->isFileExist(tmp + "v/a.png"));
}

TEST_F(JavaCallbacks, TheSavedPictureTheCoinTotalAndTheDirectorsEndChangeNothing) {
    struct Case {
        const char* method;
        const char* descriptor;
        std::vector<JavaArgument> arguments;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"pictureDidSave", ONE_INT, {1}, {}},
        {"changeTotalMoney", ONE_INT, {500}, {}},
        {"endDirector", NO_ARGUMENTS, {}, {"---endDirector"}},
    };
    engine::Scene* scene = host.runningScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        host.logs().clear();
        call(c.method, c.descriptor, c.arguments);
        std::vector<std::string> logged;
        for (const engine::LogLine& line : host.logs().gameLines())
            logged.push_back(line.text);
        EXPECT_EQ(logged, c.logged);
        host.step(3);
        // The expected lines came during the call itself; an equal count three frames later shows
        // that the game loop adds none.
        EXPECT_EQ(host.logs().gameLines().size(), c.logged.size());
        // The list was last cleared in SetUp, so this check covers the earlier cases too.
        EXPECT_TRUE(jvm.recordedCalls().empty());
        EXPECT_EQ(host.runningScene(), scene);
        EXPECT_FALSE(host.director()->hasEnded());
    }
}

}  // namespace
