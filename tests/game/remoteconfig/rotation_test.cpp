/*
 * Feeds promotion lists straight to the configuration worker and watches which entry the game
 * would show. Weights are read back from the worker's local list, while offers and marks go
 * through AppConfig, so the tests cover the path between the two singletons. The wall clock is not
 * advanced explicitly here, because the expected order depends on the second in which a list is
 * dealt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "game/remoteconfig/RotationPrediction.h"
#include "remoteconfig/AppConfig.h"
#include "remoteconfig/AppConfigAux.h"
#include "support/ScriptedHttpTransport.h"
#include "support/TestHost.h"

using testsupport::TestHost;

// The rotation's rules on the game loop: the shuffle's weights, and marks per bundle.
namespace {

// The picture name is the part after the URL's last slash: "a.png" gives a URL ending in
// "pics/a.png", while "" leaves one ending in a slash, which the last test relies on.
CustomCBData entry(int id, const std::string& bundleId, const std::string& picture) {
    CustomCBData made;
    made.id = id;
    made.name = "entry " + std::to_string(id);
    made.bundleId = bundleId;
    made.imageURL = "http://127.0.0.1:1/pics/" + picture;
    return made;
}

std::vector<int> weightsOf(const std::vector<CustomCBData>& list) {
    std::vector<int> weights;
    for (const CustomCBData& each : list)
        weights.push_back(each.weight);
    return weights;
}

class Rotation : public testing::Test {
protected:
    void SetUp() override {
        std::string assets = host.useTemporaryAssetRoot();
        std::filesystem::create_directories(assets + "Configs/Images");
        for (const char* name : {"a.png", "b.png", "c.png"})
            std::ofstream(assets + "Configs/Images/" + name) << "picture";
    }

    AppConfigAux* worker() const { return AppConfigAux::getInstance(); }
    static CustomCBData shown() { return AppConfig::getInstance()->getCustomCBData(); }

    TestHost host;
};

// The lists share their length and the second they are stored in, but no id or bundle, and their
// pictures come in another order; equal weights show that none of these feed the shuffle.
TEST_F(Rotation, ListsStoredInTheSameSecondGetTheSameWeights) {
    worker()->setLocalCustomCBDatas(
        {entry(1, "w", "a.png"), entry(2, "x", "a.png"), entry(3, "y", "b.png"), entry(4, "z", "c.png")},
        "first");
    const std::vector<int> first = weightsOf(worker()->getLocalCustomCBDatas());
    worker()->setLocalCustomCBDatas(
        {entry(9, "p", "c.png"), entry(8, "q", "b.png"), entry(7, "r", "a.png"), entry(6, "s", "a.png")},
        "second");
    const std::vector<int> second = weightsOf(worker()->getLocalCustomCBDatas());

    EXPECT_EQ(second, first);
    // Sorting a copy shows that the weights are 0 to 3 without repeats; `first` keeps the list's
    // order for the comparison with the prediction.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(first, configtest::predictedWeights(host.wallClock(), 4));
}

// If entry 1 is offered first, its mark covers "shared", so entry 3 is passed over and entry 2
// follows. If entry 2 comes first, a shared entry follows. Either way two marks use up all three
// entries.
TEST_F(Rotation, OneShownEntryPassesOverEveryEntryOfItsBundleUntilTheNextCycle) {
    worker()->setLocalCustomCBDatas(
        {entry(1, "shared", "a.png"), entry(2, "own", "b.png"), entry(3, "shared", "c.png")}, "list");
    const CustomCBData first = shown();
    AppConfig::getInstance()->setCurrentCustomCBShowed();
    const CustomCBData second = shown();
    AppConfig::getInstance()->setCurrentCustomCBShowed();

    EXPECT_NE(first.bundleId, second.bundleId);
    EXPECT_EQ(shown().id, first.id) << "both bundles shown: a new cycle, dealt the same in the same second";
}

TEST_F(Rotation, AnEntryWithoutAPictureNameIsNeverOffered) {
    CustomCBData noName = entry(1, "one", "");
    CustomCBData folderOnly = entry(2, "two", "folder/");
    CustomCBData none = entry(3, "three", "a.png");
    none.imageURL = "";
    auto transport = std::make_shared<testsupport::ScriptedHttpTransport>();
    engine::HttpClient::getInstance()->setTransport(transport);
    worker()->setLocalCustomCBDatas({noName, folderOnly, none}, "list");
    EXPECT_EQ(shown().id, -1);
    // Stepping frames gives a queued download the chance to reach the transport before the check.
    host.step(3);
    EXPECT_TRUE(transport->requestedUrls().empty()) << "nothing to download";
    engine::HttpClient::getInstance()->setTransport(nullptr);
}

}  // namespace
