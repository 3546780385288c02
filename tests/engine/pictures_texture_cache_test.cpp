/*
 * Checks how a picture name becomes a texture: a file in the asset folder comes first, then a
 * placeholder sized by a table, and otherwise null with a logged failure. The fixture writes the
 * table and sets the content scale before the first lookup, since both decide a placeholder's
 * size. Further tests cover the identity of cached textures, explicit removal and malformed table
 * rows. Messages are read back through the host's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/FailedLoads.h"
#include "engine/render/PlaceholderCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "pictures_fixtures.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::PlaceholderCatalog;
using engine::Size;
using engine::Texture2D;
using testsupport::TestHost;

namespace {

// An asset folder of its own with a small size table, at the game's content scale.
class PicturesTextureCache : public ::testing::Test {
protected:
    void SetUp() override {
        root = host.useTemporaryAssetRoot();
        host.director()->setContentScaleFactor(0.5f);
        // Columns are separated by tabs and sizes are in points. hero.png is listed with a size
        // unlike that of the file one test writes, so the two sources can be told apart.
        ASSERT_TRUE(picturetests::writeText(root + "picture-sizes.tsv",
                                            "# picture\twidth_points\theight_points\tbasis\treason\n"
                                            "ui/panel.png\t80\t40\tfree\ta panel\n"
                                            "odd.png\t81\t3\tfree\tan odd size\n"
                                            "hero.png\t200\t100\tfree\thas a real file too\n"));
    }

    engine::TextureCache* cache() { return host.director()->getTextureCache(); }

    TestHost host;
    std::string root;
};

}  // namespace

TEST_F(PicturesTextureCache, AListedPictureWithoutAFileIsAPlaceholderOfTheListedPointSize) {
    struct Case {
        const char* name;
        Size contentSize;
        int pixelsWide, pixelsHigh;
    };
    // Pixels round up, so an odd listed size comes out one point larger.
    for (const Case& c : {Case{"ui/panel.png", {80, 40}, 40, 20}, Case{"odd.png", {82, 4}, 41, 2}}) {
        SCOPED_TRACE(c.name);
        Texture2D* texture = cache()->addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->isPlaceholder());
        EXPECT_EQ(texture->getPixelsWide(), c.pixelsWide);
        EXPECT_EQ(texture->getPixelsHigh(), c.pixelsHigh);
        EXPECT_EQ(texture->getContentSize(), c.contentSize);
        EXPECT_EQ(texture->getName(), c.name);
    }
    // Falling back to a placeholder counts as a normal result and must not log a failure.
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}

TEST_F(PicturesTextureCache, APlaceholderIsFilledWithItsNamesColourInsideADarkerBorder) {
    Texture2D* texture = cache()->addImage("ui/panel.png");
    ASSERT_NE(texture, nullptr);
    const engine::Image& box = texture->getImage();
    const Color4B fill = PlaceholderCatalog::colorForName("ui/panel.png");

    // The box is 40 × 20 pixels, so (20, 10) is its middle.
    EXPECT_EQ(box.getPixel(20, 10), fill);
    EXPECT_NE(fill, PlaceholderCatalog::colorForName("odd.png"));
    // Two opposite corners and a pixel in the second column, which makes the left border at least
    // two pixels wide.
    for (const Color4B edge : {box.getPixel(0, 0), box.getPixel(1, 10), box.getPixel(39, 19)}) {
        // The channel sum stands in for brightness.
        EXPECT_LT(edge.r + edge.g + edge.b, fill.r + fill.g + fill.b);
        EXPECT_EQ(edge.a, 255);
    }
}

TEST_F(PicturesTextureCache, ARealFileInTheAssetFolderWinsOverTheTable) {
    ASSERT_TRUE(picturetests::writeSolidPng(root + "hero.png", 30, 20, Color4B(0, 255, 0, 255)));

    Texture2D* texture = cache()->addImage("hero.png");

    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getPixelsWide(), 30);
    // 30 × 20 pixels at scale 0.5 make 60 × 40 points; the table's 200 × 100 plays no part once
    // the file exists.
    EXPECT_EQ(texture->getContentSize(), Size(60, 40));
    EXPECT_EQ(texture->getImage().getPixel(5, 5), Color4B(0, 255, 0, 255));
}

TEST_F(PicturesTextureCache, APictureNeitherListedNorPresentFailsOnceByName) {
    EXPECT_EQ(cache()->addImage("nowhere/missing 2.png"), nullptr);
    // The second request comes through a sprite and fails too, but adds no second message, as the
    // count below requires.
    EXPECT_EQ(engine::Sprite::create("nowhere/missing 2.png"), nullptr);

    EXPECT_TRUE(engine::FailedLoads::getInstance().contains("picture", "nowhere/missing 2.png"));
    const auto diagnostics = host.logs().engineDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    // The quotes are part of the search, so the name, with its space, has to appear whole.
    EXPECT_NE(diagnostics[0].text.find("\"nowhere/missing 2.png\""), std::string::npos)
        << diagnostics[0].text;
}

TEST_F(PicturesTextureCache, TheSameResolvedFileGivesTheSameTextureAcrossFrames) {
    // The picture writer does not create folders, so this one has to exist first.
    std::filesystem::create_directories(root + "sub dir");
    ASSERT_TRUE(picturetests::writeSolidPng(root + "sub dir/jiantou 2.png", 4, 4, Color4B(1, 2, 3, 255)));
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));

    Texture2D* first = cache()->addImage("sub dir/jiantou 2.png");
    ASSERT_NE(first, nullptr);
    // Frames pass between the lookups, so the matches below rely on the cache keeping the texture
    // beyond the frame that loaded it.
    host.step(2);

    EXPECT_EQ(cache()->addImage("sub dir/jiantou 2.png"), first);
    // The relative name and the full path resolve to one file, and so have to share one cache
    // entry.
    EXPECT_EQ(cache()->addImage(root + "sub dir/jiantou 2.png"), first);
    EXPECT_EQ(engine::Sprite::create("sub dir/jiantou 2.png")->getTexture(), first);
    EXPECT_EQ(cache()->getTextureForKey("sub dir/jiantou 2.png"), first);
    // Placeholders are cached as well, though no file stands behind them.
    EXPECT_EQ(cache()->addImage("ui/panel.png"), cache()->addImage("ui/panel.png"));
}

TEST_F(PicturesTextureCache, TexturesLeaveTheCacheOnlyWhenAsked) {
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    Texture2D* panel = cache()->addImage("ui/panel.png");
    ASSERT_NE(panel, nullptr);
    host.step();
    ASSERT_EQ(cache()->getTextureForKey("ui/panel.png"), panel);

    // Without this reference the removal could destroy the texture, and reading its count
    // afterwards would use a dangling pointer.
    panel->retain();
    cache()->removeTextureForKey("ui/panel.png");

    EXPECT_EQ(cache()->getTextureForKey("ui/panel.png"), nullptr);
    // The one reference left is the test's own, so the cache has given up its share.
    EXPECT_EQ(panel->getReferenceCount(), 1u);
    // Removal is not remembered as a failure: the same name can be loaded again.
    EXPECT_NE(cache()->addImage("ui/panel.png"), nullptr);
    panel->release();
}

TEST_F(PicturesTextureCache, AMalformedTableRowIsSkippedWithALineAndTheOthersStillCount) {
    // Replaces the fixture's table before this test's first lookup. The lines end in \r\n, so the
    // parser also has to cope with the carriage return after the last column.
    ASSERT_TRUE(picturetests::writeText(root + "picture-sizes.tsv",
                                        "# picture\twidth_points\theight_points\r\n"
                                        "broken.png\twide\t10\r\n"
                                        "fine.png\t20\t10\r\n"));

    EXPECT_NE(cache()->addImage("fine.png"), nullptr);
    // The row's width is not a number, and no file exists either, so nothing is left to build a
    // texture from.
    EXPECT_EQ(cache()->addImage("broken.png"), nullptr);

    EXPECT_TRUE(host.logs().hasLineContaining("picture-sizes.tsv line 2"));
}
