/*
 * Checks what the facades do themselves before or instead of calling Java: expanding one bonus
 * request into several calls, reordering and converting notification arguments, and answering
 * without Java at all. Expected calls are built by small helpers or written out, then compared
 * with the host's full record, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/KMAD.h"
#include "platform/KMSharers.h"
#include "platform/KMSpread.h"
#include "support/JvmHost.h"
#include "support/LogCapture.h"

using testsupport::JvmHost;
using testsupport::RecordedJavaCall;

// The facades' own logic, seen from the recording Java stand-in.
namespace {

constexpr const char* NOTIFY = "(ILjava/lang/String;Ljava/lang/String;I)V";
// The inner quotes belong to the expected value, because the record shows string arguments quoted.
constexpr const char* BONUS = "\"Your Daily Bonus is ready! Get it Now!\"";

RecordedJavaCall cancelled(int id) {
    return {"cancelLocalNotification", "(I)V", std::to_string(id)};
}

// bonus(2, 86400) expects the arguments 2, "", the quoted bonus text and 86400, in that order; the
// second, empty string is part of the call.
RecordedJavaCall bonus(int id, int delay) {
    return {"setLocalNotification", NOTIFY,
            std::to_string(id) + ", \"\", " + BONUS + ", " + std::to_string(delay)};
}

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        jvm.clearRecordedCalls();
        logs.clear();
    }
    std::vector<RecordedJavaCall> recorded() const { return jvm.recordedCalls(); }

    JvmHost& jvm = JvmHost::start();
    testsupport::LogCapture logs;
};

// The delays are in seconds and 86400 is one day, so an offset of 0 gives 0, 86400 and 172800 for
// ids 1 to 3. All three cancels must come before the first schedule; a cancel after it could
// remove a notification just set.
TEST_F(FacadeTest, TheDailyBonusCancelsThenSchedulesThreeDays) {
    KMSpread::scheduleBonusNotification(0);
    EXPECT_EQ(recorded(), (std::vector<RecordedJavaCall>{cancelled(1), cancelled(2), cancelled(3),
                                                         bonus(1, 0), bonus(2, 86400), bonus(3, 172800)}));
    jvm.clearRecordedCalls();
    KMSpread::cancelBonusNotification();
    EXPECT_EQ(recorded(), (std::vector<RecordedJavaCall>{cancelled(1), cancelled(2), cancelled(3)}));
}

// The facade takes text, id, delay and a last argument that does not show up in the record; Java
// receives id, an empty string, text and seconds.
TEST_F(FacadeTest, ALocalNotificationReachesJavaReorderedWithWholeSeconds) {
    struct Case {
        double delay;
        const char* arguments;
    };
    // Fractions are cut toward zero, so 10.9 gives 10 and -2.7 gives -2, not -3. Out-of-range
    // delays stop at the int limits, and NaN becomes 0.
    const std::vector<Case> cases = {
        {10.9, "5, \"\", \"x\", 10"},
        {-2.7, "5, \"\", \"x\", -2"},
        // Delays an int cannot hold are clamped instead of converted with undefined behaviour.
        {1e12, "5, \"\", \"x\", 2147483647"},
        {-1e12, "5, \"\", \"x\", -2147483648"},
        {std::nan(""), "5, \"\", \"x\", 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        jvm.clearRecordedCalls();
        KMSpread::setLocalNotification("x", 5, c.delay, 0);
        EXPECT_EQ(recorded(), (std::vector<RecordedJavaCall>{{"setLocalNotification", NOTIFY, c.arguments}}));
    }
}

// The record is checked once after all the calls, so a failure shows which Java method was reached
// but not which entry reached it.
TEST_F(FacadeTest, MembersThatDoNothingOrAnswerTrueNeverReachJava) {
    const std::vector<std::function<void()>> silent = {
        [] { EXPECT_TRUE(KMAD::hasMoreApps()); },
        [] { EXPECT_TRUE(KMSharers::isSupportNativeShare()); },
        [] { KMAD::cacheInterstritial(); },
        [] { KMSharers::hideActivity(); },
        [] { KMSharers::pictureDidSave(1); },
        [] { KMSharers::showActivity("text"); },
        [] { KMSharers::shareToTwitterWithFile("/a.png"); },
        [] { KMSharers::shareToFaceBookWithFile("/a.png"); },
        [] { KMSharers::photoIsPickedWithPath("/a.png"); },
        [] { KMSharers::photoIsPickedWithData("ab", 2); },
        [] { KMSpread::saveStartGameFlurryEvent(); },
        [] { KMSpread::scheduleTolvanneNotification(); },
        [] { KMSpread::cancelTolvanneNotification(); },
        [] { KMSpread::saveDrawEvent(); },
        [] { KMSpread::showRewardDownloadView1(); },
        [] { KMSpread::showRewardDownloadView8(); },
    };
    for (const auto& call : silent)
        call();
    EXPECT_TRUE(recorded().empty());
}

TEST_F(FacadeTest, OpenUrlOnlyWritesItsTwoLogLines) {
    KMSpread::openUrl("a", "b", "c", "d", "e");
    EXPECT_TRUE(recorded().empty());
    auto lines = logs.gameLines();
    // Asserted first, because indexing the two lines below needs both to exist.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, ">>>>>>openRewardUrl1");
    EXPECT_EQ(lines[1].text, ">>>>>>openRewardUrl2");
}

}  // namespace
