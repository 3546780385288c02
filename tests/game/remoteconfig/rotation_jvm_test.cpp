/*
 * Launches the game against the JVM host and checks the promotion Java reads against an order
 * computed from the host's wall clock. The fixture writes the pictures and stores the list before
 * launch, so the game starts with both in place. One test alternates reading and marking through a
 * whole cycle, then moves the clock; the other scripts the apps as installed and expects an empty
 * answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/platform/FileUtils.h"
#include "game/core/CoreTestSupport.h"
#include "game/remoteconfig/JavaAppConfigCalls.h"
#include "game/remoteconfig/RotationPrediction.h"
#include "support/JvmHost.h"

using configtest::JavaPromotion;
using testsupport::JvmHost;
using testsupport::TestHost;

// The Java side, on its own thread, asks which promotion to show and reports it shown: the
// entries come by their shuffled weights, one each per cycle.
namespace {

struct Promoted {
    int id;
    const char* name;
    const char* bundleId;
    const char* picture;
};

// The predicted order holds positions in this vector, not ids: position 0 is id 1.
const std::vector<Promoted> kEntries = {
    {1, "Nail Studio", "com.example.one", "p1.png"},
    {2, "Hair Rush", "com.example.two", "p2.png"},
    {3, "Spa Day", "com.example.three", "p3.png"},
};

std::string listDocument() {
    std::string list = "[";
    for (const Promoted& entry : kEntries) {
        // Before the first entry the list is just "[", so its size is 1 and no comma is added;
        // later entries get one in front. Texts go in unescaped, so a quote or backslash in
        // kEntries would break the JSON.
        list += std::string(list.size() > 1 ? "," : "") + "{\"id\": " + std::to_string(entry.id) +
                ", \"name\": \"" + entry.name + "\", \"bundleId\": \"" + entry.bundleId +
                "\", \"storeURL\": \"https://store.example.com/" + entry.bundleId +
                "\", \"imageURL\": \"http://127.0.0.1:1/pics/" + entry.picture + "\"}";
    }
    return list + "]";
}

class JavaRotation : public testing::Test {
protected:
    void SetUp() override {
        pictures = host.folder() + "pictures/";
        std::filesystem::create_directories(pictures + "Configs/Images");
        for (const Promoted& entry : kEntries)
            std::ofstream(pictures + "Configs/Images/" + entry.picture) << "picture";
        engine::FileUtils::getInstance()->addSearchPath(pictures);
        host.store()->setStringForKey("kCustomCBCache", listDocument());
        host.store()->flush();
        ASSERT_TRUE(coretest::launchSalon(host));
    }

    void expectDescribes(const JavaPromotion& read, const Promoted& entry) const {
        EXPECT_EQ(read.id, entry.id);
        EXPECT_EQ(read.name, entry.name);
        EXPECT_EQ(read.bundleId, entry.bundleId);
        EXPECT_EQ(read.storeURL, std::string("https://store.example.com/") + entry.bundleId);
        EXPECT_EQ(read.imagePath, pictures + "Configs/Images/" + entry.picture);
    }

    // Members are built in this order: the JVM is started before the app and the host exist, and
    // the host is destroyed before the app.
    JvmHost& jvm = JvmHost::start();
    SalonApp app;
    TestHost host;
    std::string pictures;
};

TEST_F(JavaRotation, OffersTheEntriesByWeightOncePerCycleThenDealsANewOrder) {
    const std::vector<std::size_t> order =
        configtest::offerOrder(configtest::predictedWeights(host.wallClock(), kEntries.size()));
    for (std::size_t position : order) {
        SCOPED_TRACE(kEntries[position].name);
        // Read before marking: the mark falls on the entry on offer, so marking first would skip
        // one.
        expectDescribes(configtest::promotionFromJava(jvm), kEntries[position]);
        configtest::markShownFromJava(jvm);
    }

    // Two seconds on, the shuffle deals another order.
    host.advanceWallClock(2);
    const std::vector<std::size_t> next =
        configtest::offerOrder(configtest::predictedWeights(host.wallClock(), kEntries.size()));
    // Three entries have only six orders, so two deals can coincide; the check below could then
    // not tell a new shuffle from the old one.
    ASSERT_NE(next, order);
    expectDescribes(configtest::promotionFromJava(jvm), kEntries[next[0]]);
}

TEST_F(JavaRotation, NothingIsOfferedWhenEveryAppIsInstalled) {
    for (const Promoted& entry : kEntries)
        jvm.scriptInstalled(entry.bundleId, true);
    const JavaPromotion read = configtest::promotionFromJava(jvm);
    EXPECT_EQ(read.id, -1);
    EXPECT_EQ(read.name, "");
    EXPECT_EQ(read.bundleId, "");
    EXPECT_EQ(read.storeURL, "");
    EXPECT_EQ(read.imagePath, "");
}

}  // namespace
