/*
 * Checks how the HTTP client follows redirects, using a loopback server that records each request
 * it receives. Each test sets up its routes first, sends one request and waits for the single
 * delivery. It then compares the outcome with the server's own record, which shows the hops that
 * were really made. The cases cover the redirect statuses, the limit of five redirects, a loop,
 * and locations that leave HTTP for another scheme.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/HttpLoopbackTest.h"

using testsupport::LoopbackHttpServer;

namespace {

// Paths are in the order of the server's request record, so a comparison checks both which hops
// were made and their sequence.
std::vector<std::string> pathsReceived(const LoopbackHttpServer& server) {
    std::vector<std::string> paths;
    for (const auto& request : server.requests())
        paths.push_back(request.path);
    return paths;
}

class HttpRedirectStatusTest : public testsupport::HttpLoopbackTest,
                               public testing::WithParamInterface<int> {};

TEST_P(HttpRedirectStatusTest, IsFollowedToTheNewPlace) {
    // The location is an absolute URL here, while the chain and loop tests use bare paths, so both
    // forms are covered.
    server.redirect("/old", GetParam(), server.url("/new"));
    server.answer("/new", 200, "moved here");
    recorder->get(server.url("/old"));
    ASSERT_TRUE(stepUntilDelivered(1));

    EXPECT_TRUE(onlyDelivery().succeeded);
    EXPECT_EQ(onlyDelivery().status, 200);
    EXPECT_EQ(onlyDelivery().body, "moved here");
    EXPECT_EQ(pathsReceived(server), (std::vector<std::string>{"/old", "/new"}));
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpRedirectStatusTest, testing::Values(301, 302, 303, 307, 308));

// `redirects` counts the hops before the answering path, so a chain that is followed to its end
// takes `redirects + 1` requests.
struct ChainCase {
    const char* name;
    int redirects;
    bool succeeded;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const ChainCase& chain, std::ostream* out) {
    *out << chain.name;
}

class HttpRedirectChainTest : public testsupport::HttpLoopbackTest,
                              public testing::WithParamInterface<ChainCase> {
protected:
    // "/r0" → "/r1" → … → "/r<redirects>", which answers.
    void routeChain(int redirects) {
        // With `redirects` = 2 this routes "/r0" to "/r1" and "/r1" to "/r2"; the line after the
        // loop makes "/r2" answer.
        for (int hop = 0; hop < redirects; ++hop)
            server.redirect("/r" + std::to_string(hop), 302, "/r" + std::to_string(hop + 1));
        server.answer("/r" + std::to_string(redirects), 200, "end of chain");
    }
};

TEST_P(HttpRedirectChainTest, FollowsAtMostFiveRedirects) {
    routeChain(GetParam().redirects);
    recorder->get(server.url("/r0"));
    ASSERT_TRUE(stepUntilDelivered(1));

    EXPECT_EQ(onlyDelivery().succeeded, GetParam().succeeded);
    if (GetParam().succeeded) {
        EXPECT_EQ(onlyDelivery().body, "end of chain");
    } else {
        // In the case of six redirects, "/r0" to "/r5" are requested and "/r5" answers with the
        // sixth 302. That one is not followed, so "/r6" is never asked and the 302 stays as the
        // status.
        EXPECT_EQ(onlyDelivery().status, 302) << "the last status received";
        EXPECT_FALSE(onlyDelivery().error.empty());
        EXPECT_EQ(server.requests().size(), 6u) << "the first request and five redirects";
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, HttpRedirectChainTest,
                         testing::Values(ChainCase{"OneRedirect", 1, true},
                                         ChainCase{"FiveRedirects", 5, true},
                                         ChainCase{"SixRedirects", 6, false}),
                         [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

using HttpRedirectLoopTest = testsupport::HttpLoopbackTest;

TEST_F(HttpRedirectLoopTest, StopsAfterFiveRedirects) {
    server.redirect("/ping", 302, "/pong");
    server.redirect("/pong", 302, "/ping");
    recorder->get(server.url("/ping"));
    ASSERT_TRUE(stepUntilDelivered(1));

    EXPECT_FALSE(onlyDelivery().succeeded);
    EXPECT_FALSE(onlyDelivery().error.empty());
    // One request plus five redirects makes six paths, and the sixth is "/pong", whose redirect is
    // not followed.
    EXPECT_EQ(pathsReceived(server),
              (std::vector<std::string>{"/ping", "/pong", "/ping", "/pong", "/ping", "/pong"}));
}

struct ForeignLocation {
    const char* name;
    // "PORT" stands for the server's port.
    std::string location;
};

void PrintTo(const ForeignLocation& foreign, std::ostream* out) {
    *out << foreign.location;
}

class HttpRedirectSchemeTest : public testsupport::HttpLoopbackTest,
                               public testing::WithParamInterface<ForeignLocation> {};

TEST_P(HttpRedirectSchemeTest, ToAnotherSchemeIsRefused) {
    std::string location = GetParam().location;
    std::string::size_type port = location.find("PORT");
    // The file location holds no "PORT", and `replace` at `npos` would throw.
    if (port != std::string::npos)
        location.replace(port, 4, std::to_string(server.port()));
    server.redirect("/away", 302, location);
    recorder->get(server.url("/away"));
    ASSERT_TRUE(stepUntilDelivered(1));

    EXPECT_FALSE(onlyDelivery().succeeded);
    EXPECT_EQ(onlyDelivery().status, 302) << "the last status received";
    EXPECT_FALSE(onlyDelivery().error.empty());
    // Had the file location been read, its contents would show up as a body.
    EXPECT_TRUE(onlyDelivery().body.empty());
    EXPECT_EQ(pathsReceived(server), (std::vector<std::string>{"/away"}));
    // The ftp, gopher and dict locations point at this same server's port, so an attempt to follow
    // one would count as a second connection.
    EXPECT_EQ(server.connectionCount(), 1u) << "nothing tried the other scheme";
}

INSTANTIATE_TEST_SUITE_P(Schemes, HttpRedirectSchemeTest,
                         testing::Values(ForeignLocation{"Ftp", "ftp://127.0.0.1:PORT/doc"},
                                         ForeignLocation{"File", "file:///etc/hostname"},
                                         ForeignLocation{"Gopher", "gopher://127.0.0.1:PORT/"},
                                         ForeignLocation{"Dict", "dict://127.0.0.1:PORT/word"}),
                         [](const testing::TestParamInfo<ForeignLocation>& info) { return info.param.name; });

}  // namespace
