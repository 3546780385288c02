/*
 * Fetches from servers on the local machine and checks how each transfer is reported: success
 * flag, status, body and error text. A table of outcomes and a table of refused URLs drive the two
 * parameterized tests, and two single tests cover the request line and certificates. In each, the
 * recorder issues a GET, the host is stepped so that the result can be handed over, and the one
 * delivery is examined. The client is a shared instance, so limits set on it outlast a single
 * request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpTransport.h"
#include "support/HttpLoopbackTest.h"
#include "support/SelfSignedTlsServer.h"

using engine::HttpClient;
using engine::HttpTransport;
using testing::HasSubstr;
using testsupport::LoopbackHttpServer;

namespace {

constexpr std::size_t MiB = 1024 * 1024;

struct OutcomeCase {
    const char* name;
    // Routes the server and returns the URL to fetch.
    std::function<std::string(LoopbackHttpServer&)> prepare;
    // Tells whether the transfer was completed, not whether the server was pleased: 404 and 500
    // count as success.
    bool succeeded;
    // Stays 0 when no response arrived. If the transfer breaks after the status line, the status
    // is kept and the body is empty.
    long status;
    std::string body;
    // Failures only: a part of the error text ("" for any text).
    std::string errorPart = "";
    // The limits come last and have defaults, so a case names them only when it needs others. The
    // values are matched by position, which is why a case that sets the cap has to repeat the
    // time-out.
    std::chrono::milliseconds totalTimeout = HttpClient::DEFAULT_TOTAL_TIMEOUT;
    std::size_t maxBodySize = HttpClient::DEFAULT_MAX_BODY_SIZE;
};

// The server is destroyed on return, after the URL was made, so the URL names a port where nobody
// listens any more.
std::string urlOfStoppedServer(const std::string& path) {
    LoopbackHttpServer stopped;
    return stopped.url(path);
}

const std::vector<OutcomeCase> OUTCOMES = {
    {"OkWithBody",
     [](LoopbackHttpServer& s) {
         s.answer("/doc", 200, "hello");
         return s.url("/doc");
     },
     true, 200, "hello"},
    {"EmptyBody",
     [](LoopbackHttpServer& s) {
         s.answer("/empty", 200, "");
         return s.url("/empty");
     },
     true, 200, ""},
    {"NotFoundIsACompletedTransfer",
     [](LoopbackHttpServer& s) {
         s.answer("/gone", 404, "no such page");
         return s.url("/gone");
     },
     true, 404, "no such page"},
    {"ServerErrorIsACompletedTransfer",
     [](LoopbackHttpServer& s) {
         s.answer("/broken", 500, "oops");
         return s.url("/broken");
     },
     true, 500, "oops"},
    {"UpperCaseScheme",
     [](LoopbackHttpServer& s) {
         // Written out by hand, since the scheme's spelling is what matters here.
         s.answer("/doc", 200, "hi");
         return "HTTP://127.0.0.1:" + std::to_string(s.port()) + "/doc";
     },
     true, 200, "hi"},
    {"BodyWithoutLength",
     [](LoopbackHttpServer& s) {
         s.answerWithoutLength("/stream", 200, "streamed");
         return s.url("/stream");
     },
     true, 200, "streamed"},
    {"SlowBodyWithinTimeOut",
     [](LoopbackHttpServer& s) {
         s.answerSlowly("/slow", {"a", "b", "c"}, std::chrono::milliseconds(50));
         return s.url("/slow");
     },
     true, 200, "abc"},
    {"ConnectionReset",
     [](LoopbackHttpServer& s) {
         s.answerWithReset("/reset");
         return s.url("/reset");
     },
     false, 0, ""},
    {"ConnectionRefused", [](LoopbackHttpServer&) { return urlOfStoppedServer("/doc"); }, false, 0, ""},
    {"HttpsToAPlainServer",
     [](LoopbackHttpServer& s) {
         // The server speaks plain HTTP, so the TLS handshake fails before there is any status.
         s.answer("/doc", 200, "hello");
         return "https://127.0.0.1:" + std::to_string(s.port()) + "/doc";
     },
     false, 0, ""},
    {"TruncatedBody",
     [](LoopbackHttpServer& s) {
         // Three bytes against a length of 100: the part that did arrive isn't delivered.
         s.answerTruncated("/cut", "abc", 100);
         return s.url("/cut");
     },
     false, 200, ""},
    {"SlowBodyPastTheTotalTimeOut",
     [](LoopbackHttpServer& s) {
         // Twenty pieces 250 ms apart need almost five seconds, against a limit of 500 ms. Each
         // single pause is shorter than the limit, so it is the total that runs out.
         s.answerSlowly("/slow", std::vector<std::string>(20, "x"), std::chrono::milliseconds(250));
         return s.url("/slow");
     },
     false, 200, "", "timed out", std::chrono::milliseconds(500)},
    {"BodyAtTheDefaultCap",
     [](LoopbackHttpServer& s) {
         // Exactly 8 MiB still passes, so the cap itself is an allowed size.
         s.answer("/big", 200, std::string(8 * MiB, 'x'));
         return s.url("/big");
     },
     true, 200, std::string(8 * MiB, 'x')},
    {"BodyOverTheDefaultCap",
     [](LoopbackHttpServer& s) {
         s.answer("/big", 200, std::string(9 * MiB, 'x'));
         return s.url("/big");
     },
     false, 200, "", HttpTransport::BODY_TOO_LARGE},
    {"UnannouncedBodyOverTheDefaultCap",
     [](LoopbackHttpServer& s) {
         // With no length announced, the excess can only be noticed by counting the bytes as they
         // come in.
         s.answerWithoutLength("/big", 200, std::string(9 * MiB, 'x'));
         return s.url("/big");
     },
     false, 200, "", HttpTransport::BODY_TOO_LARGE},
    {"BodyOverAConfiguredCap",
     [](LoopbackHttpServer& s) {
         // One byte more than the cap of 1024.
         s.answer("/doc", 200, std::string(1025, 'x'));
         return s.url("/doc");
     },
     false, 200, "", HttpTransport::BODY_TOO_LARGE, HttpClient::DEFAULT_TOTAL_TIMEOUT, 1024},
    {"UnannouncedBodyOverAConfiguredCap",
     [](LoopbackHttpServer& s) {
         s.answerWithoutLength("/doc", 200, std::string(1025, 'x'));
         return s.url("/doc");
     },
     false, 200, "", HttpTransport::BODY_TOO_LARGE, HttpClient::DEFAULT_TOTAL_TIMEOUT, 1024},
};

void PrintTo(const OutcomeCase& outcome, std::ostream* out) {
    *out << outcome.name;
}

class HttpOutcomeTest : public testsupport::HttpLoopbackTest,
                        public testing::WithParamInterface<OutcomeCase> {};

TEST_P(HttpOutcomeTest, ResponseDescribesTheTransfer) {
    const OutcomeCase& c = GetParam();
    // Set for each case, defaults included, so that a case doesn't run with the limits of an
    // earlier one.
    HttpClient::getInstance()->setTotalTimeout(c.totalTimeout);
    HttpClient::getInstance()->setMaxBodySize(c.maxBodySize);

    // prepare() sets up the route before get() is called, because its result is the argument.
    recorder->get(c.prepare(server));
    ASSERT_TRUE(stepUntilDelivered(1));

    const auto& delivery = onlyDelivery();
    EXPECT_EQ(delivery.succeeded, c.succeeded);
    EXPECT_EQ(delivery.status, c.status);
    EXPECT_EQ(delivery.body.size(), c.body.size());
    // Compared as a bool after the sizes, so that a mismatch doesn't print bodies of several
    // megabytes.
    EXPECT_TRUE(delivery.body == c.body);
    if (c.succeeded) {
        EXPECT_STREQ(delivery.error.c_str(), "");
    } else {
        // Needed next to the substring check, which an empty errorPart would pass even with an
        // empty error.
        EXPECT_FALSE(delivery.error.empty());
        EXPECT_THAT(delivery.error, HasSubstr(c.errorPart));
    }
}

INSTANTIATE_TEST_SUITE_P(Loopback, HttpOutcomeTest, testing::ValuesIn(OUTCOMES),
                         [](const testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

struct RefusedUrl {
    const char* name;
    // Gets the server as const: a case needs its port at most and sets up no routes.
    std::function<std::string(const LoopbackHttpServer&)> url;
};

// Where a port fits in, the URL points at the live server, so an attempt to connect would show up
// in its connection count. "httpx" begins like a permitted scheme and catches a check that
// compares only the first letters.
const std::vector<RefusedUrl> REFUSED_URLS = {
    {"Ftp",
     [](const LoopbackHttpServer& s) { return "ftp://127.0.0.1:" + std::to_string(s.port()) + "/doc"; }},
    {"File", [](const LoopbackHttpServer&) { return std::string("file:///etc/hostname"); }},
    {"Gopher",
     [](const LoopbackHttpServer& s) { return "gopher://127.0.0.1:" + std::to_string(s.port()) + "/"; }},
    {"NoScheme",
     [](const LoopbackHttpServer& s) { return "127.0.0.1:" + std::to_string(s.port()) + "/doc"; }},
    {"SchemeAlike",
     [](const LoopbackHttpServer& s) { return "httpx://127.0.0.1:" + std::to_string(s.port()) + "/"; }},
    {"Empty", [](const LoopbackHttpServer&) { return std::string(); }},
};

void PrintTo(const RefusedUrl& url, std::ostream* out) {
    *out << url.name;
}

class HttpRefusedSchemeTest : public testsupport::HttpLoopbackTest,
                              public testing::WithParamInterface<RefusedUrl> {};

TEST_P(HttpRefusedSchemeTest, FailsInTheNextHandOffPassWithoutTraffic) {
    // The route exists, so a request that slipped through wouldn't fail for lack of an answer.
    server.answer("/doc", 200, "hello");
    recorder->get(GetParam().url(server), "refused");
    // A single step has to be enough, as no network is involved; waiting for the delivery would
    // hide a delay.
    host.step();

    const auto& delivery = onlyDelivery();
    EXPECT_FALSE(delivery.succeeded);
    EXPECT_EQ(delivery.status, 0);
    EXPECT_EQ(delivery.error, HttpClient::UNSUPPORTED_SCHEME);
    EXPECT_EQ(delivery.tag, "refused");
    EXPECT_EQ(server.connectionCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Schemes, HttpRefusedSchemeTest, testing::ValuesIn(REFUSED_URLS),
                         [](const testing::TestParamInfo<RefusedUrl>& info) { return info.param.name; });

using HttpRequestLineTest = testsupport::HttpLoopbackTest;

TEST_F(HttpRequestLineTest, ServerSeesAGetOfThePathWithItsQuery) {
    server.answer("/config/app.json", 200, "{}");
    recorder->get(server.url("/config/app.json?v=3&lang=en"));
    ASSERT_TRUE(stepUntilDelivered(1));

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The query is part of the path as the server records it, with its separators unchanged.
    EXPECT_EQ(requests[0].path, "/config/app.json?v=3&lang=en");
    // The port belongs in the header because it isn't the default one for HTTP.
    EXPECT_EQ(requests[0].header("Host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(onlyDelivery().body, "{}");
}

using HttpsCertificateTest = testsupport::HttpLoopbackTest;

TEST_F(HttpsCertificateTest, SelfSignedCertificateIsRefused) {
    if (!testsupport::SelfSignedTlsServer::isToolAvailable())
        GTEST_SKIP() << "the openssl tool is not installed";
    testsupport::SelfSignedTlsServer tlsServer(host.folder());
    // Without a listening server the fetch would fail too, but for the wrong reason.
    ASSERT_TRUE(tlsServer.isListening());

    recorder->get(tlsServer.url("/"));
    ASSERT_TRUE(stepUntilDelivered(1));

    EXPECT_FALSE(onlyDelivery().succeeded);
    EXPECT_EQ(onlyDelivery().status, 0);
    // A failed connection would also give no success and status 0; only the text shows that the
    // certificate was the cause.
    EXPECT_THAT(onlyDelivery().error, HasSubstr("certificate"));
}

}  // namespace
