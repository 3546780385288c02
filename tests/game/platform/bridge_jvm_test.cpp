/*
 * Runs the native bridge functions against a live Java VM and judges them by what the Java side
 * records: method name, descriptor and arguments. A test scripts Java answers, throws or missing
 * methods through the shared host, makes native calls, then compares results, recorded calls and
 * captured log lines. The fixture clears records and logs before each test, so a comparison of the
 * whole record covers that test's calls alone. Later tests cover text conversion in both
 * directions, the thread a call comes from, and local references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/KMAD.h"
#include "platform/KMJniBridge.h"
#include "platform/KMSharers.h"
#include "platform/KMSpread.h"
#include "support/JvmHost.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

using testsupport::JvmHost;
using testsupport::RecordedJavaCall;

// The bridge calls through a real VM (checked JNI) into the recording Java stand-in.
namespace {

// A JNI descriptor lists parameter types inside the parentheses and the result type after them, so
// "(ZI)V" takes a boolean and an int and returns nothing.
constexpr const char* VOID = "()V";
constexpr const char* TEXT = "(Ljava/lang/String;)V";

// One native call paired with the complete list of Java calls it may cause. An empty list states
// that nothing may reach Java.
struct BridgeRow {
    const char* label;
    std::function<void()> call;
    std::vector<RecordedJavaCall> expected;
};

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        jvm.clearRecordedCalls();
        logs.clear();
    }
    // A reference, so the fixture does not own the host. It is initialised before SetUp runs,
    // which is why SetUp can already clear its records.
    JvmHost& jvm = JvmHost::start();
    testsupport::LogCapture logs;
};

// The native and Java names do not always match: showRewardedVideo reaches loadRewardedVideo, and
// moveAdToBottom reaches moveAdDown. Arguments can differ too: loadChartBoost drops its flag,
// showInmobi sends true by itself, and openRewardUrlJNI makes no Java call.
TEST_F(BridgeTest, EveryJavaMethodIsReachedWithItsDescriptorAndArguments) {
    // Arguments are recorded as one text joined with ", ": numbers and booleans bare, strings in
    // double quotes. showStickee(true, 2) is therefore expected as true, 2 and logFlurryEvent's
    // text as a quoted string.
    const std::vector<BridgeRow> rows = {
        {"KMAD::showStickee", [] { KMAD::showStickee(true, 2); }, {{"showMCAdStickee", "(ZI)V", "true, 2"}}},
        {"loadInmobiJNI", [] { loadInmobiJNI(); }, {{"loadInmobi", VOID, ""}}},
        {"KMAD::showInmobi", [] { KMAD::showInmobi(); }, {{"showInmobi", "(Z)V", "true"}}},
        {"KMAD::loadAD", [] { KMAD::loadAD(); }, {{"loadAD", VOID, ""}}},
        {"KMAD::removeAD", [] { KMAD::removeAD(); }, {{"removeAD", VOID, ""}}},
        {"KMAD::showAD", [] { KMAD::showAD(false); }, {{"showAD", "(Z)V", "false"}}},
        {"KMSpread::showMoreApp", [] { KMSpread::showMoreApp(); }, {{"showMoreApp", VOID, ""}}},
        {"KMSpread::loadChartBoost", [] { KMSpread::loadChartBoost(false); }, {{"loadChartBoost", VOID, ""}}},
        {"showTJJNI", [] { showTJJNI(); }, {{"showTJ", VOID, ""}}},
        {"KMAD::isCacheRewardedVideo",
         [] { KMAD::isCacheRewardedVideo(); },
         {{"isCacheRewardedVideo", "()Z", ""}}},
        {"KMAD::showRewardedVideo", [] { KMAD::showRewardedVideo(); }, {{"loadRewardedVideo", VOID, ""}}},
        {"KMAD::showUnityAds", [] { KMAD::showUnityAds(); }, {{"showUnityAds", VOID, ""}}},
        {"canShareJNI", [] { canShareJNI(); }, {{"canShare", "()Z", ""}}},
        {"KMSharers::showPickPhotoWindow",
         [] { KMSharers::showPickPhotoWindow(); },
         {{"showPickPhotoWindow", VOID, ""}}},
        {"KMSharers::saveToAlbumWithFile",
         [] { KMSharers::saveToAlbumWithFile("/album/a.png"); },
         {{"saveToAlbumWithFile", TEXT, "\"/album/a.png\""}}},
        {"KMSharers::shareByEmailWithFile",
         [] { KMSharers::shareByEmailWithFile("/mail/b.png"); },
         {{"shareByEmailWithFile", TEXT, "\"/mail/b.png\""}}},
        {"KMSharers::showNativeShareUI",
         [] { KMSharers::showNativeShareUI("look", "/shots/c.png"); },
         {{"showNativeShareUI", "(Ljava/lang/String;Ljava/lang/String;)V", "\"look\", \"/shots/c.png\""}}},
        {"showExitConfirmDlgJNI", [] { showExitConfirmDlgJNI(); }, {{"showExitConfirmDlg", VOID, ""}}},
        {"KMAD::moveAdToTop", [] { KMAD::moveAdToTop(); }, {{"moveAdTop", VOID, ""}}},
        {"KMAD::moveAdToBottom", [] { KMAD::moveAdToBottom(); }, {{"moveAdDown", VOID, ""}}},
        {"KMSharers::showLoadingIndicator",
         [] { KMSharers::showLoadingIndicator(); },
         {{"showLoadingIndicator", VOID, ""}}},
        {"KMSharers::hideLoadingIndicator",
         [] { KMSharers::hideLoadingIndicator(); },
         {{"hideLoadingIndicator", VOID, ""}}},
        {"KMSpread::shouldShowReward",
         [] { KMSpread::shouldShowReward(); },
         {{"shouldShowReward", "()Z", ""}}},
        {"KMSpread::loadRewardRequest",
         [] { KMSpread::loadRewardRequest("offer"); },
         {{"loadRewardRequest", TEXT, "\"offer\""}}},
        {"KMSpread::cancleRewardRequest",
         [] { KMSpread::cancleRewardRequest(); },
         {{"cancleRewardRequest", VOID, ""}}},
        {"openRewardUrlJNI", [] { openRewardUrlJNI("a", "b", "c", "d"); }, {}},
        {"KMAD::showInterstritial", [] { KMAD::showInterstritial(); }, {{"showADInterstritial", VOID, ""}}},
        {"KMSpread::openzoltaUrl", [] { KMSpread::openzoltaUrl(); }, {{"openzoltaUrl", VOID, ""}}},
        {"KMSpread::addToScreen", [] { KMSpread::addToScreen(); }, {{"addToScreen", VOID, ""}}},
        {"KMAD::logFlurryTimedEvent",
         [] { KMAD::logFlurryTimedEvent("MiniGames"); },
         {{"logFlurryTimedEvent", TEXT, "\"MiniGames\""}}},
        {"KMAD::logFlurryEvent",
         [] { KMAD::logFlurryEvent("GR_HallScene"); },
         {{"logFlurryEvent", TEXT, "\"GR_HallScene\""}}},
        {"KMAD::endFlurryTimedEvent",
         [] { KMAD::endFlurryTimedEvent("MiniGames"); },
         {{"endFlurryTimedEvent", TEXT, "\"MiniGames\""}}},
        {"setLocalNotificationJNI",
         [] { setLocalNotificationJNI(1, "", "text", 86400); },
         {{"setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V", "1, \"\", \"text\", 86400"}}},
        {"KMSpread::cancelLocalNotification",
         [] { KMSpread::cancelLocalNotification(7); },
         {{"cancelLocalNotification", "(I)V", "7"}}},
        {"cancelIssuedNotificationJNI",
         [] { cancelIssuedNotificationJNI(8); },
         {{"cancelIssuedNotification", "(I)V", "8"}}},
        {"KMSpread::getAlbumPath",
         [] { KMSpread::getAlbumPath(); },
         {{"getAlbumPath", "()Ljava/lang/String;", ""}}},
        {"KMSpread::isChargingBoostOpen",
         [] { KMSpread::isChargingBoostOpen(); },
         {{"isChargingBoostOpen", "()Z", ""}}},
        {"KMSpread::showChargingBoostAlert",
         [] { KMSpread::showChargingBoostAlert(); },
         {{"showChargingBoostAlert", VOID, ""}}},
        {"KMSpread::isAppInstalled",
         [] { KMSpread::isAppInstalled("com.example.game"); },
         {{"isAppInstalled", "(Ljava/lang/String;)Z", "\"com.example.game\""}}},
        {"KMSpread::getAppVersion",
         [] { KMSpread::getAppVersion(); },
         {{"getAppVersion", "()Ljava/lang/String;", ""}}},
        {"KMSpread::showPrivacyPolicy",
         [] { KMSpread::showPrivacyPolicy(); },
         {{"showPrivacyPolicy", VOID, ""}}},
    };
    for (const BridgeRow& row : rows) {
        // All rows share one EXPECT_EQ, so the label is what tells which row failed.
        SCOPED_TRACE(row.label);
        // SetUp clears once per test only; without this, each row would also see the calls of the
        // rows before it.
        jvm.clearRecordedCalls();
        row.call();
        // Compares the whole list, so an additional, absent or reordered call fails as well as a
        // wrong argument.
        EXPECT_EQ(jvm.recordedCalls(), row.expected);
    }
}

// The first round scripts true and non-empty answers because false and "" are also what the bridge
// gives on failure, and would prove nothing by themselves.
TEST_F(BridgeTest, QueriesAnswerWhatTheJavaSideAnswers) {
    jvm.scriptBoolean("isCacheRewardedVideo", true);
    jvm.scriptBoolean("canShare", true);
    jvm.scriptBoolean("shouldShowReward", true);
    jvm.scriptBoolean("isChargingBoostOpen", true);
    // Installed answers are kept per package name, so the unscripted com.example.absent below
    // still answers false.
    jvm.scriptInstalled("com.example.installed", true);
    jvm.scriptString("getAppVersion", "2.5.1");
    jvm.scriptString("getAlbumPath", "/sdcard/DCIM");
    EXPECT_TRUE(KMAD::isCacheRewardedVideo());
    EXPECT_TRUE(canShareJNI());
    EXPECT_TRUE(KMSpread::shouldShowReward());
    EXPECT_TRUE(KMSpread::isChargingBoostOpen());
    EXPECT_TRUE(KMSpread::isAppInstalled("com.example.installed"));
    EXPECT_FALSE(KMSpread::isAppInstalled("com.example.absent"));
    EXPECT_EQ(KMSpread::getAppVersion(), "2.5.1");
    EXPECT_EQ(KMSpread::getAlbumPath(), "/sdcard/DCIM");

    // The second round changes the answers of methods already called, so a native side that kept
    // an earlier result would fail here.
    jvm.scriptBoolean("isCacheRewardedVideo", false);
    // A null Java string must arrive as an empty std::string.
    jvm.scriptNullString("getAppVersion");
    jvm.scriptNullString("getAlbumPath");
    EXPECT_FALSE(KMAD::isCacheRewardedVideo());
    EXPECT_EQ(KMSpread::getAppVersion(), "");
    EXPECT_EQ(KMSpread::getAlbumPath(), "");
}

// A pending Java exception makes most further JNI calls illegal, so the bridge has to clear it
// before returning. Two throwing calls followed by a normal showAD check that nothing stays
// pending between them.
TEST_F(BridgeTest, AThrowingMethodGivesTheDefaultAndTheNextCallWorks) {
    // Scripted true so that the false expected below can come only from the exception path.
    jvm.scriptBoolean("isCacheRewardedVideo", true);
    jvm.throwFrom("isCacheRewardedVideo");
    jvm.throwFrom("logFlurryEvent");
    EXPECT_FALSE(KMAD::isCacheRewardedVideo());
    KMAD::logFlurryEvent("RewardedVideo");
    KMAD::showAD(true);
    // The throwing calls appear here too: they did reach Java, and failed only after being
    // recorded.
    EXPECT_EQ(jvm.recordedCalls(), (std::vector<RecordedJavaCall>{
                                       {"isCacheRewardedVideo", "()Z", ""},
                                       {"logFlurryEvent", TEXT, "\"RewardedVideo\""},
                                       {"showAD", "(Z)V", "true"},
                                   }));
    EXPECT_TRUE(logs.hasLine(
        "engine: JNI: com/stage2d/kelvo/template/KMJni.isCacheRewardedVideo threw "
        "java.lang.IllegalStateException: KMJni.isCacheRewardedVideo fails on request; cleared"));
    EXPECT_TRUE(
        logs.hasLine("engine: JNI: com/stage2d/kelvo/template/KMJni.logFlurryEvent threw "
                     "java.lang.IllegalStateException: KMJni.logFlurryEvent fails on request; cleared"));

    // Only the throw is lifted. The true scripted at the start still stands, so this also checks
    // that one failure does not turn the method off for later calls.
    jvm.behaveNormally("isCacheRewardedVideo");
    EXPECT_TRUE(KMAD::isCacheRewardedVideo());
}

// Covers a text, a boolean and a void method. The first two are scripted with non-default answers,
// so "" and false show that the lookup failed and the script was not consulted.
TEST_F(BridgeTest, AMethodTheJavaSideLacksGivesTheDefault) {
    jvm.scriptString("getAppVersion", "1.0");
    jvm.scriptBoolean("isCacheRewardedVideo", true);
    jvm.declareMissing("getAppVersion");
    jvm.declareMissing("isCacheRewardedVideo");
    jvm.declareMissing("showAD");
    EXPECT_EQ(KMSpread::getAppVersion(), "");
    EXPECT_FALSE(KMAD::isCacheRewardedVideo());
    KMAD::showAD(true);
    // The lookup fails before any Java code runs, so unlike a throwing method nothing is recorded.
    EXPECT_TRUE(jvm.recordedCalls().empty());
    EXPECT_TRUE(logs.hasLineContaining("KMJni.getAppVersion threw java.lang.NoSuchMethodError"));
}

TEST_F(BridgeTest, TextReachesJavaAsUtf16WithMalformedBytesReplaced) {
    struct Case {
        const char* label;
        const char* sent;
        const char* recorded;
    };
    // The number of replacement characters matters. E4 B8 is the valid start of one character and
    // becomes a single fffd, while C0 can never start a sequence and the 80 after it stands alone,
    // giving two. A null pointer is sent as empty text.
    const std::vector<Case> cases = {
        {"ascii", "abc", "\"abc\""},
        {"accent", "\xC3\xA9", "\"\\u00e9\""},
        {"han", "\xE4\xB8\xAD", "\"\\u4e2d\""},
        {"emoji", "\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},
        {"invalid byte", "\xFF", "\"\\ufffd\""},
        {"truncated sequence", "\xE4\xB8", "\"\\ufffd\""},
        {"overlong NUL", "\xC0\x80", "\"\\ufffd\\ufffd\""},
        {"null", nullptr, "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        jvm.clearRecordedCalls();
        KMAD::logFlurryEvent(c.sent);
        EXPECT_EQ(jvm.recordedCalls(), (std::vector<RecordedJavaCall>{{"logFlurryEvent", TEXT, c.recorded}}));
    }
}

// A surrogate without its partner has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD. A
// proper pair must join into one four-byte sequence, not two three-byte ones.
TEST_F(BridgeTest, JavaAnswersReachTheGameAsUtf8) {
    struct Case {
        const char* label;
        const char* answered;  // with \uXXXX escapes
        // A std::string and not a char pointer, because the NUL case has a zero byte in the
        // middle. Its explicit length 3 keeps the b, which would otherwise be cut off.
        std::string received;
    };
    const std::vector<Case> cases = {
        {"emoji", "1.2\\ud83d\\ude00", "1.2\xF0\x9F\x98\x80"},
        {"lone surrogate", "\\ud800", "\xEF\xBF\xBD"},
        {"NUL", "a\\u0000b", std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        jvm.scriptString("getAppVersion", c.answered);
        EXPECT_EQ(getAppVersionJNI(), c.received);
    }
}

// A thread created in C++ is unknown to the VM until it is attached, and if it stayed attached it
// would still count as a live Java thread after ending. The count is therefore taken before the
// worker starts and again after it has ended.
TEST_F(BridgeTest, ANativeThreadIsDetachedWhenItEndsAndShutdownCompletes) {
    jvm.scriptInstalled("com.example.installed", true);
    int threadsBefore = jvm.liveJavaThreadCount();
    bool installed = false;
    std::thread worker([&installed] {
        KMAD::logFlurryEvent("from a native thread");
        installed = KMSpread::isAppInstalled("com.example.installed");
    });
    // The join must come before the checks: it makes the worker's write to installed visible and
    // guarantees the thread has finished when threads are counted.
    worker.join();
    EXPECT_TRUE(installed);
    EXPECT_EQ(jvm.recordedCalls().front(),
              (RecordedJavaCall{"logFlurryEvent", TEXT, "\"from a native thread\""}));
    EXPECT_EQ(jvm.liveJavaThreadCount(), threadsBefore);
    EXPECT_TRUE(jvm.stop());
    // With the VM stopped, a query must fall back to its default.
    EXPECT_FALSE(KMAD::isCacheRewardedVideo());
}

// The configuration getters reach the installed-app test on the Java side's own thread.
TEST_F(BridgeTest, CallsFromAJavaThreadUseItAndLeaveItAttached) {
    jvm.scriptInstalled("com.example.installed", true);
    // The JavaVM pointer is valid on every thread, but a JNIEnv belongs to one thread, so the
    // lambda captures the former and is handed the latter.
    JavaVM* vm = jvm.vm();
    jvm.runOnJavaThread([vm](JNIEnv* env) {
        EXPECT_TRUE(isAppInstalledJNI("com.example.installed"));
        JNIEnv* current = nullptr;
        // GetEnv succeeds only on an attached thread. A bridge that detached after its call would
        // cut off a thread it had not attached, and this would return JNI_EDETACHED.
        EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6), JNI_OK);
        EXPECT_EQ(current, env);
    });
    EXPECT_EQ(jvm.recordedCalls().size(), 1u);
}

TEST_F(BridgeTest, CallsFromTheGameLoopReachJava) {
    testsupport::TestHost host;
    // ASSERT and not EXPECT, since the lines below use the director of the launched host.
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    host.director()->getScheduler()->post([] { KMAD::showAD(true); });
    host.step();
    EXPECT_EQ(jvm.recordedCalls(), (std::vector<RecordedJavaCall>{{"showAD", "(Z)V", "true"}}));
}

// On a native thread no Java frame returns to free local references, so strings created for
// arguments or received as answers pile up unless the bridge deletes them. Each pass sends one
// string and receives one.
TEST_F(BridgeTest, ManyCallsLeaveNoLocalReferencesBehind) {
    jvm.scriptString("getAppVersion", "1.0.0");
    for (int i = 0; i < 10000; ++i) {
        logFlurryEventJNI("GR_HallScene");
        // ASSERT stops at the first wrong answer instead of reporting up to 10000 of them.
        ASSERT_EQ(getAppVersionJNI(), "1.0.0");
    }
    // Two calls in each of 10000 passes make 20000, so none was dropped on the way.
    EXPECT_EQ(jvm.recordedCalls().size(), 20000u);
}

}  // namespace
