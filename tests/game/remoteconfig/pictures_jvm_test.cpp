/*
 * Follows a promotion picture from the Java call that misses it to the file that later answers the
 * same call. SetUp launches a scene and caches a one-entry list that points at the loopback
 * server; Java's first ask returns id -1 and queues a download, and the frames run by the clock
 * send it and take in the result. A later ask then returns the entry or, after a failure, -1
 * again. The last test repeats this with the writable folder moved before the first ask.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Scene.h"
#include "game/remoteconfig/ConfigTestNetwork.h"
#include "game/remoteconfig/JavaAppConfigCalls.h"
#include "game/remoteconfig/PictureFolder.h"
#include "support/JvmHost.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using testsupport::JvmHost;
using testsupport::LoopbackHttpServer;
using testsupport::TestHost;

// The Java side asks for an entry whose picture is missing: the ask hands the download to the
// game loop, which sends it at the next frame, once per address.
namespace {

const std::string kPicture = "\x89PNG\r\n\x1a\n a small picture";

struct DownloadCase {
    const char* name;
    // A function and not a ready answer, because the server belongs to the fixture and does not
    // exist yet when the cases are listed.
    std::function<void(LoopbackHttpServer&)> serve;
    bool written;
};

std::ostream& operator<<(std::ostream& out, const DownloadCase& c) {
    return out << c.name;
}

class PictureDownload : public testing::TestWithParam<DownloadCase> {
protected:
    void SetUp() override {
        // The scene is launched before the list is cached, so the launch itself finds no entry
        // whose picture it could ask for.
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        host.store()->setStringForKey("kCustomCBCache",
                                      configtest::singleEntryList(network.url("/pics/p.png")));
        host.store()->flush();
    }

    // Any file of that picture in the writable folder, its temporary files included.
    bool anyFileNamedLikeThePicture() const {
        for (const auto& [path, bytes] : configtest::filesBelow(host.writablePath())) {
            if (path.find("p.png") != std::string::npos)
                return true;
        }
        return false;
    }

    JvmHost& jvm = JvmHost::start();
    TestHost host;
    ConfigNetwork network;
    ConfigClock clock{host, network};
};

TEST_P(PictureDownload, IsAskedForOnceAndOnlyAWholePictureCounts) {
    // The answer has to be in place before the first frame, which sends the request.
    GetParam().serve(network.server);
    EXPECT_EQ(configtest::promotionFromJava(jvm).id, -1);
    EXPECT_TRUE(network.sentPaths().empty()) << "handed to the game loop, not sent from Java's thread";
    clock.frames(1);
    ASSERT_EQ(network.sentPaths(), std::vector<std::string>{"/pics/p.png"});
    EXPECT_EQ(configtest::promotionFromJava(jvm).id, -1) << "asked again while the download is pending";
    // These frames let the download end, well or badly; the count below also shows that the second
    // ask did not queue another one.
    clock.frames(3);
    EXPECT_EQ(network.sentPaths().size(), 1u);

    // This third ask comes after the outcome is known. For a failed download it is the one that
    // could start a new request, so more frames run before the count is checked again.
    const configtest::JavaPromotion read = configtest::promotionFromJava(jvm);
    clock.frames(3);
    EXPECT_EQ(network.sentPaths().size(), 1u) << "a failed download is not asked for again";
    if (GetParam().written) {
        EXPECT_EQ(read.id, 4);
        EXPECT_EQ(read.imagePath, host.writablePath() + "p.png");
        // Comparing the bytes as well shows that the picture is complete; the path alone would
        // also fit a cut-off file.
        EXPECT_EQ(configtest::filesBelow(host.writablePath())[read.imagePath], kPicture);
    } else {
        EXPECT_EQ(read.id, -1);
        EXPECT_EQ(read.imagePath, "");
        EXPECT_FALSE(anyFileNamedLikeThePicture());
    }
}

// The 404 answer carries the same picture bytes as the good one, so only the status can cause the
// refusal. The last body is one byte over the client's limit, the smallest size that must fail.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PictureDownload,
    testing::Values(
        DownloadCase{"Arrives",
                     [](LoopbackHttpServer& server) { server.answer("/pics/p.png", 200, kPicture); }, true},
        DownloadCase{"NotFound",
                     [](LoopbackHttpServer& server) { server.answer("/pics/p.png", 404, kPicture); }, false},
        DownloadCase{
            "ClosedMidBody",
            [](LoopbackHttpServer& server) { server.answerTruncated("/pics/p.png", kPicture, 4096); }, false},
        DownloadCase{"OverTheClientsCap",
                     [](LoopbackHttpServer& server) {
                         server.answer("/pics/p.png", 200,
                                       std::string(engine::HttpClient::DEFAULT_MAX_BODY_SIZE + 1, 'x'));
                     },
                     false}),
    [](const testing::TestParamInfo<DownloadCase>& info) { return info.param.name; });

// The Java side may move the writable folder; pictures follow it (the store stays put).
TEST(PictureWritableFolder, ADownloadLandsInTheFolderSetLast) {
    JvmHost& jvm = JvmHost::start();
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    ConfigNetwork network;
    ConfigClock clock(host, network);
    network.server.answer("/pics/moved.png", 200, kPicture);
    host.store()->setStringForKey("kCustomCBCache",
                                  configtest::singleEntryList(network.url("/pics/moved.png")));
    host.store()->flush();
    // Given without a trailing slash, while the expected path has one, so the separator has to be
    // supplied when the folder is set.
    const std::string moved = host.folder() + "w";
    // The list is flushed before the folder changes and is still found afterwards, which is how
    // the test shows that the store does not move with the pictures.
    engine::FileUtils::getInstance()->setWritablePath(moved);

    EXPECT_EQ(configtest::promotionFromJava(jvm).id, -1);
    clock.frames(3);
    const configtest::JavaPromotion read = configtest::promotionFromJava(jvm);
    EXPECT_EQ(read.id, 4);
    EXPECT_EQ(read.imagePath, moved + "/moved.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(moved + "/moved.png"));
}

}  // namespace
