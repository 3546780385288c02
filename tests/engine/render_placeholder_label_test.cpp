/*
 * Checks the boxes the texture cache supplies for pictures that are listed in a size table but
 * have no file. Each test gets a temporary asset root holding just that table, loads names through
 * the cache and counts the pixels that differ from the fill colour derived from the name. That
 * count tells a labelled box from a plain one without fixing the exact shape of the letters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "engine/render/PlaceholderCatalog.h"
#include "engine/render/PlaceholderLabeler.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "pictures_fixtures.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::Image;
using engine::PlaceholderCatalog;
using testsupport::TestHost;

namespace {

// Pixels inside the border that are not the fill colour.
int inkedPixels(const Image& box, const Color4B& fill) {
    int inked = 0;
    // Two pixels are skipped on each side, so a 12 × 12 image is checked over its inner 8 × 8; an
    // image of four pixels or fewer in either direction counts as 0.
    for (int y = 2; y < box.getHeight() - 2; ++y) {
        for (int x = 2; x < box.getWidth() - 2; ++x)
            inked += box.getPixel(x, y) != fill;
    }
    return inked;
}

class RenderPlaceholderLabel : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = host.useTemporaryAssetRoot();
        // Columns are separated by tabs, since a picture name may contain spaces, as the third
        // row's does.
        ASSERT_TRUE(picturetests::writeText(root + "picture-sizes.tsv",
                                            "# picture\twidth_points\theight_points\n"
                                            "bg/room.png\t400\t200\n"
                                            "icons/a long picture name.png\t160\t40\n"
                                            "dot.png\t12\t12\n"));
    }

    // Goes through the cache as any picture would. The result is a reference, valid only as long
    // as the texture holding the image.
    const Image& placeholder(const std::string& name) {
        return host.director()->getTextureCache()->addImage(name)->getImage();
    }

    TestHost host;
};

}  // namespace

TEST_F(RenderPlaceholderLabel, BoxesBigEnoughToReadCarryTheirNameAcrossTheMiddle) {
    struct Case {
        const char* name;
        bool labelled;
    };
    for (const Case& c :
         {Case{"bg/room.png", true}, Case{"icons/a long picture name.png", true}, Case{"dot.png", false}}) {
        SCOPED_TRACE(c.name);
        const Image& box = placeholder(c.name);
        const Color4B fill = PlaceholderCatalog::colorForName(c.name);
        if (!c.labelled) {
            EXPECT_EQ(inkedPixels(box, fill), 0);
            continue;
        }
        // A loose lower bound: enough ink to be text, with no dependence on how the font is
        // rasterised.
        EXPECT_GT(inkedPixels(box, fill), 30);
        // The label sits in the middle band, clear of the corners.
        EXPECT_EQ(box.getPixel(4, 4), fill);
        EXPECT_EQ(box.getPixel(box.getWidth() - 5, box.getHeight() - 5), fill);
    }
    // Leaving the small box unlabelled and fitting the long name are both normal, so neither may
    // be reported.
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}

TEST_F(RenderPlaceholderLabel, WithoutItsFontBoxesStayPlainAndTheLackIsReportedOnce) {
    // Set before the first box is requested, so both boxes are made without a usable font.
    engine::PlaceholderLabeler::getInstance().setFontPath(host.folder() + "/no-such-font.ttf");

    for (const char* name : {"bg/room.png", "icons/a long picture name.png"})
        EXPECT_EQ(inkedPixels(placeholder(name), PlaceholderCatalog::colorForName(name)), 0) << name;

    const auto diagnostics = host.logs().engineDiagnostics();
    // Two boxes lacked the font, yet only the first may report it.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].text.find("no-such-font.ttf"), std::string::npos) << diagnostics[0].text;
}
