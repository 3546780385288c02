#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FailedLoads.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "pictures_fixtures.h"
#include "support/TestHost.h"

using engine::Label;
using engine::Rect;
using engine::Scene;
using engine::Size;
using testsupport::TestHost;

namespace {

// Three glyphs on one 64 × 32 page; "A" then "B" moves closer by 2 pixels.
constexpr const char* kFont =
    "info face=\"Digits\" size=20 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=24 base=20 scaleW=64 scaleH=32 pages=1 packed=0\n"
    "page id=0 file=\"digits page.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=10 height=16 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n"
    "char id=66 x=12 y=0 width=8 height=12 xoffset=0 yoffset=8 xadvance=9 page=0 chnl=15\n"
    "char id=49 x=22 y=2 width=6 height=20 xoffset=2 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class LabelBitmapFont : public ::testing::Test {
protected:
    void SetUp() override {
        root = host.useTemporaryAssetRoot();
        ASSERT_TRUE(host.launchWithScene([] { return Scene::create(); }));
    }

    // Without the page, the metrics still parse but name a picture that does not exist. The names
    // are appended directly to `root`, which must therefore end in a separator.
    void writeFont(bool withPage) {
        std::filesystem::create_directories(root + "bmfonts");
        ASSERT_TRUE(picturetests::writeText(root + "bmfonts/digits.fnt", kFont));
        if (withPage) {
            ASSERT_TRUE(picturetests::writeSolidPng(root + "bmfonts/digits page.png", 64, 32,
                                                    engine::Color4B(255, 255, 255, 255)));
        }
    }

    // Expects a usable label of nonzero size and a single diagnostic naming the missing file. It
    // counts all the engine's lines so far, so it suits a test with one failure.
    void expectStandIn(Label* label, const std::string& named) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isStandIn());
        EXPECT_GT(label->getContentSize().width, 0);
        EXPECT_GT(label->getContentSize().height, 0);
        EXPECT_TRUE(engine::FailedLoads::getInstance().names().empty());
        const auto lines = host.logs().engineDiagnostics();
        // Has to be an `ASSERT`, because the next line reads the first element.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(named), std::string::npos) << lines[0].text;
    }

    TestHost host;
    std::string root;
};

}  // namespace

TEST_F(LabelBitmapFont, GlyphsComeFromTheMetricsWithKerningAndScaleWithTheContentScale) {
    writeFont(true);
    struct Case {
        float contentScale;
        float points;  // points per file pixel
    };
    // Points are file pixels divided by the content scale, so at 0.5 each pixel covers 2 points
    // and all expected sizes double.
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.contentScale);
        host.director()->setContentScaleFactor(c.contentScale);
        // Pages load at the content scale of their first use.
        host.director()->getTextureCache()->removeAllTextures();
        const float k = c.points;
        Label* label = Label::createWithBMFont("bmfonts/digits.fnt", "AB1");
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isStandIn());
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        // Advances 12 - 2 + 9 + 10; the line's height.
        EXPECT_EQ(label->getContentSize(), Size(29 * k, 24 * k));
        const auto& quads = label->getQuads();
        ASSERT_EQ(quads.size(), 3u);
        // Boxes: x = pen + xoffset, y from the bottom = lineHeight - yoffset - height.
        EXPECT_EQ(quads[0].box, Rect(1 * k, 4 * k, 10 * k, 16 * k));
        // The pen stands at 12 - 2 = 10 after "A" and the kerning, and the x offset is 0. From the
        // bottom, y is 24 - 8 - 12 = 4.
        EXPECT_EQ(quads[1].box, Rect(10 * k, 4 * k, 8 * k, 12 * k));
        // The pen has moved on by 9 to 19, and the x offset of 2 gives 21; y is 24 - 2 - 20 = 2.
        EXPECT_EQ(quads[2].box, Rect(21 * k, 2 * k, 6 * k, 20 * k));
        // Unlike the box, this is the glyph's place on the page exactly as the metrics give it,
        // only scaled to points.
        EXPECT_EQ(quads[2].textureRect, Rect(22 * k, 2 * k, 6 * k, 20 * k));
        EXPECT_EQ(quads[0].texture->getContentSize(), Size(64 * k, 32 * k));
    }
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}

TEST_F(LabelBitmapFont, ACharacterTheFontLacksIsSkippedWithOneLinePerFont) {
    writeFont(true);
    Label* label = Label::createWithBMFont("bmfonts/digits.fnt", "1x1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getQuads().size(), 2u);
    // Two advances of 10: the skipped "x" adds neither a quad nor any width.
    EXPECT_EQ(label->getContentSize().width, 20);
    // "y", and "z" in a second label, are missing too, but the font has already been reported. The
    // single line therefore names "x", the first one met.
    label->setString("yA");
    Label::createWithBMFont("bmfonts/digits.fnt", "z");

    const auto lines = host.logs().engineDiagnostics();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("bmfonts/digits.fnt"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("x"), std::string::npos) << lines[0].text;
}

TEST_F(LabelBitmapFont, AMissingFontFileDrawsInTheStandInFont) {
    expectStandIn(Label::createWithBMFont("bmfonts/none.fnt", "42"), "bmfonts/none.fnt");
}

TEST_F(LabelBitmapFont, AMissingPageDrawsInTheStandInFont) {
    writeFont(false);
    // The metrics file is present, so the diagnostic must name the page picture and not the .fnt
    // file.
    expectStandIn(Label::createWithBMFont("bmfonts/digits.fnt", "1"), "digits page.png");
}

TEST_F(LabelBitmapFont, ARealFileReplacesTheStandInWithNoChange) {
    // Created before any file exists. The later label must load the real font, so the first
    // failure must not be remembered for that name.
    Label* before = Label::createWithBMFont("bmfonts/digits.fnt", "1");
    writeFont(true);
    Label* after = Label::createWithBMFont("bmfonts/digits.fnt", "1");
    EXPECT_TRUE(before->isStandIn());
    EXPECT_FALSE(after->isStandIn());
    // The advance of "1" is 10 and the line height 24. The width is the advance, not the glyph's
    // own 6 pixels.
    EXPECT_EQ(after->getContentSize(), Size(10, 24));
}
