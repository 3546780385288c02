/*
 * Exercises the JNI helper against JDK classes in a running VM: text conversion, failed lookups,
 * thrown exceptions, local references and thread attachment. Most tests call static Java methods
 * with a known result and compare the returned value. Since failures come back as plain defaults,
 * the tests also read the captured log to tell which failure occurred. Several end with a call
 * that must succeed, to show that an earlier failure left the environment usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/jni/JniHelper.h"
#include "support/JvmHost.h"
#include "support/LogCapture.h"

using engine::JniHelper;
using testsupport::JvmHost;

// The helper against the JDK's own classes, in a real VM with checked JNI.
namespace {

constexpr const char* STRING_CLASS = "java/lang/String";
constexpr const char* VALUE_OF = "(Ljava/lang/Object;)Ljava/lang/String;";

// `String.valueOf(Object)` hands a string back unchanged, so any difference comes from the
// conversion into Java or the one back.
std::string roundTrip(const char* utf8) {
    return JniHelper::callStaticStringMethod(STRING_CLASS, "valueOf", VALUE_OF, utf8);
}

// Lets Java build the string from a number, so the conversion back to UTF-8 is tested without the
// one into Java.
std::string javaCodePoint(int codePoint) {
    return JniHelper::callStaticStringMethod("java/lang/Character", "toString", "(I)Ljava/lang/String;",
                                             codePoint);
}

// An exception left pending makes most further JNI calls illegal, so the tests check this after
// each failing call.
bool pendingException() {
    return JniHelper::getEnv()->ExceptionCheck() == JNI_TRUE;
}

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        JvmHost::start();
        // Cleared after the VM has started, so lines logged by the start cannot affect a test's
        // counts.
        logs.clear();
    }
    testsupport::LogCapture logs;
};

TEST_F(JniHelperTest, TextCrossesIntoJavaAsUtf16AndBackAsUtf8) {
    struct Case {
        const char* sent;
        std::string received;
    };
    // Java's own modified UTF-8 writes NUL as C0 80, but here those bytes are two invalid
    // sequences and become two U+FFFD. A null pointer must arrive as "": had Java received null,
    // `valueOf` would have returned "null".
    const std::vector<Case> cases = {
        {"abc", "abc"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"a\xC0\x80z", "a\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent ? c.sent : "nullptr");
        EXPECT_EQ(roundTrip(c.sent), c.received);
    }
    EXPECT_TRUE(logs.hasLine("engine: JNI: a null text for Java is passed as \"\""));
    EXPECT_TRUE(logs.hasLine("engine: JNI: a text for Java held invalid UTF-8; 2 sequence(s) became U+FFFD"));
}

TEST_F(JniHelperTest, JavaStringsAreReadAsUtf16) {
    EXPECT_EQ(javaCodePoint(0x1F600), "\xF0\x9F\x98\x80");
    // The explicit length is needed: built from the literal alone, the string would end at the NUL
    // and be empty.
    EXPECT_EQ(javaCodePoint(0), std::string("\0", 1));
    EXPECT_EQ(javaCodePoint(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(JniHelper::toStdString(JniHelper::getEnv(), nullptr), "");
    EXPECT_TRUE(logs.hasLine("engine: JNI: a Java string held 1 unpaired surrogate(s); they became U+FFFD"));
    EXPECT_TRUE(logs.hasLine("engine: JNI: a null Java string is read as \"\""));
}

TEST_F(JniHelperTest, MissingClassesAndMethodsAnswerDefaultsAndAreLoggedOnce) {
    // Repeating the same three failures shows that each is logged on its first occurrence only,
    // while each call still answers its default.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(JniHelper::callStaticBooleanMethod("no/such/Bridge", "ready", "()Z"));
        EXPECT_EQ(JniHelper::callStaticStringMethod(STRING_CLASS, "noSuchMethod", "()Ljava/lang/String;"),
                  "");
        // The return type is part of a JNI descriptor. `valueOf(boolean)` returns a String, so
        // looking it up as void finds nothing.
        JniHelper::callStaticVoidMethod(STRING_CLASS, "valueOf", "(Z)V", true);  // wrong descriptor
        EXPECT_FALSE(pendingException());
    }
    EXPECT_EQ(logs.countLines("engine: JNI: class no/such/Bridge not found; its calls answer their defaults"),
              1u);
    EXPECT_EQ(
        logs.countLines("engine: JNI: method java/lang/String.noSuchMethod()Ljava/lang/String; not found; "
                        "the call answers its default"),
        1u);
    EXPECT_EQ(
        logs.countLines("engine: JNI: method java/lang/String.valueOf(Z)V not found; the call answers its "
                        "default"),
        1u);
    EXPECT_EQ(roundTrip("still works"), "still works");
}

TEST_F(JniHelperTest, AThrowingMethodAnswersItsDefaultAndTheExceptionIsLoggedAndCleared) {
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/System", "getProperty",
                                                "(Ljava/lang/String;)Ljava/lang/String;", ""),
              "");
    EXPECT_FALSE(pendingException());
    // The pattern "(" is an unclosed group, which `Pattern` rejects with an exception instead of
    // answering false.
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(
        "java/util/regex/Pattern", "matches", "(Ljava/lang/String;Ljava/lang/CharSequence;)Z", "(", "("));
    EXPECT_FALSE(pendingException());
    // The descriptor's `J` stands for a 64-bit value; a plain -1 would be an int. `Thread.sleep`
    // throws on a negative time.
    JniHelper::callStaticVoidMethod("java/lang/Thread", "sleep", "(J)V", jlong{-1});
    EXPECT_FALSE(pendingException());

    EXPECT_TRUE(
        logs.hasLine("engine: JNI: java/lang/System.getProperty threw java.lang.IllegalArgumentException: "
                     "key can't be empty; cleared"));
    EXPECT_TRUE(
        logs.hasLineContaining("engine: JNI: java/util/regex/Pattern.matches threw "
                               "java.util.regex.PatternSyntaxException"));
    EXPECT_TRUE(logs.hasLineContaining(
        "engine: JNI: java/lang/Thread.sleep threw java.lang.IllegalArgumentException"));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(
        "java/util/regex/Pattern", "matches", "(Ljava/lang/String;Ljava/lang/CharSequence;)Z", "a+", "aaa"));
}

// Checked JNI warns (and the test fails) once a thread holds more local references than its
// frame's capacity; the creating thread never returns to Java, so every reference a call left
// behind would count.
TEST_F(JniHelperTest, ManyCallsOnOneThreadLeaveNoLocalReferences) {
    // Each round takes three ways out of the helper: a normal return, a method that is not found
    // and an exception that is cleared. Each of them has to free the references it made.
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(roundTrip("\xC3\xA9"), "\xC3\xA9");
        ASSERT_EQ(JniHelper::callStaticStringMethod(STRING_CLASS, "noSuchMethod", "()Ljava/lang/String;"),
                  "");
        ASSERT_EQ(JniHelper::callStaticStringMethod("java/lang/System", "getProperty",
                                                    "(Ljava/lang/String;)Ljava/lang/String;", ""),
                  "");
    }
}

TEST_F(JniHelperTest, NativeThreadsAreAttachedForTheirCallsAndDetachedWhenTheyEnd) {
    JvmHost& jvm = JvmHost::start();
    int threadsBefore = jvm.liveJavaThreadCount();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int call = 0; call < 100; ++call)
                EXPECT_EQ(roundTrip("\xE4\xB8\xAD"), "\xE4\xB8\xAD");
        });
    }
    // Joining must come before the count, since the threads are detached only as they end.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(jvm.liveJavaThreadCount(), threadsBefore);
    // Shutdown waits for every attached non-daemon thread: a thread left attached would hang here.
    EXPECT_TRUE(jvm.stop());
}

// The helper may detach only threads that it attached itself; otherwise the owner's `env` would
// become invalid under it.
TEST_F(JniHelperTest, AThreadAttachedByItsOwnerStaysAttached) {
    JavaVM* vm = JvmHost::start().vm();
    std::thread owner([vm] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        EXPECT_EQ(JniHelper::getEnv(), env);
        EXPECT_EQ(roundTrip("x"), "x");
        // `GetEnv` would return `JNI_EDETACHED` here if the helper's calls had detached the
        // thread.
        EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        EXPECT_EQ(vm->DetachCurrentThread(), JNI_OK);
    });
    owner.join();
}

TEST_F(JniHelperTest, JavaThreadsUseTheirOwnEnvironment) {
    JvmHost::start().runOnJavaThread([](JNIEnv* javaThreadEnv) {
        EXPECT_EQ(JniHelper::getEnv(), javaThreadEnv);
        EXPECT_EQ(roundTrip("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
        jstring text = JniHelper::newJavaString(javaThreadEnv, "\xC3\xA9t\xC3\xA9");
        EXPECT_EQ(JniHelper::toStdString(javaThreadEnv, text), "\xC3\xA9t\xC3\xA9");
        // `newJavaString` leaves the caller with a local reference to delete.
        javaThreadEnv->DeleteLocalRef(text);
    });
}

}  // namespace
