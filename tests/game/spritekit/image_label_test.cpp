/*
 * Tests rows of glyph sprites and the number label built on them. ImageLabel maps three characters
 * to pictures of known size, so glyph positions can be worked out by hand and read back from the
 * label's children. NumberLabel takes its label from the utilities and follows a count by stepping
 * the host one frame at a time and reading the text drawn after each. A count of n sixtieths of a
 * second needs n + 1 steps, since the first step still shows the starting value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVImageLabelSprite.h"
#include "spritekit/KVImageLabelSpriteFormated.h"
#include "spritekit/KVImageLabelSpriteFromTo.h"

// Texts drawn as rows of glyph pictures, and the number label that counts to a new value.
namespace {

class ImageLabel : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        SpriteKitTest::SetUp();
        // Every glyph is 20 points wide, the number behind all the expected x positions below. The
        // pictures are on disk before a text asks for them.
        for (const char* glyph : {"a", "b", "c"})
            writePicture(std::string("glyph_") + glyph + ".png", 20, 30);
        label = KVImageLabelSprite::node();
        for (const char* glyph : {"a", "b", "c"})
            label->mapTextWithImageName(glyph, (std::string("glyph_") + glyph + ".png").c_str());
        layer->addChild(label);
    }
    static std::vector<float> glyphXs(const engine::Node* row) {
        std::vector<float> xs;
        for (const engine::Node* glyph : row->getChildren())
            xs.push_back(glyph->getPositionX());
        return xs;
    }

    KVImageLabelSprite* label = nullptr;
};

// With spacing 2 each glyph takes 22 points, giving 0, 22 and 44. The row counts as 3 x 22 = 66
// wide, including the spacing after the last glyph, so centring shifts it by -33 and right
// alignment by -66. An alignment outside the enum, such as 7, lands in the right-aligned case.
TEST_F(ImageLabel, GlyphsStandAtTheirIndexTimesWidthAndSpacingShiftedByAlignment) {
    const struct {
        KVImageLabelSpriteTextAlignment alignment;
        std::vector<float> xs;
    } rows[] = {
        {kKVImageLabelSpriteTextAlignmentLeft, {0, 22, 44}},
        {kKVImageLabelSpriteTextAlignmentCenter, {-33, -11, 11}},
        {kKVImageLabelSpriteTextAlignmentRight, {-66, -44, -22}},
        {static_cast<KVImageLabelSpriteTextAlignment>(7), {-66, -44, -22}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.alignment);
        label->setTextWithSpace("abc", 2, kKVImageLabelSpriteFileTypeImage, row.alignment);
        EXPECT_EQ(glyphXs(label), row.xs);
        EXPECT_EQ(label->getImageLabelCount(), 3);
        EXPECT_EQ(label->getText(), "abc");
        EXPECT_FLOAT_EQ(label->getSpace(), 2);
    }
}

TEST_F(ImageLabel, AOneCharacterTextLeavesSpacingZeroForTheTextsAfterIt) {
    label->setTextWithSpace("a", 5, kKVImageLabelSpriteFileTypeImage, kKVImageLabelSpriteTextAlignmentLeft);
    EXPECT_FLOAT_EQ(label->getSpace(), 0);
    // setText has no spacing argument and reuses the stored one. That is now 0 and not the 5
    // passed above, so the glyphs stand edge to edge at 0, 20 and 40.
    label->setText("cab");
    EXPECT_EQ(glyphXs(label), (std::vector<float>{0, 20, 40}));
}

TEST_F(ImageLabel, TheGlyphAnchorAppliesAtTheNextTextAndLeavesTheLabelsOwn) {
    label->setText("ab");
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Glyphs already drawn keep their old anchor; the new one is held until the next text builds
    // fresh glyphs.
    EXPECT_EQ(label->getChildren()[0]->getAnchorPoint(), engine::Vec2::ZERO);
    label->setText("ba");
    for (const engine::Node* glyph : label->getChildren())
        EXPECT_EQ(glyph->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2::ZERO);
    // The second glyph stands at x = 20. With the anchor in its middle its centre is there too,
    // while a zero anchor would put the centre at 30.
    EXPECT_EQ(label->getChildren()[1]->getBoundingBox().getMidX(), 20.0f) << "centred on its position";
}

TEST_F(ImageLabel, TheColourReachesOnlyTheGlyphsShownAndEveryTextReplacesAllChildren) {
    label->setText("ab");
    // A child that is not a glyph, tagged so it can be told apart: the colour must pass it by, yet
    // the next text removes it along with the glyphs.
    label->addChild(engine::Sprite::create("glyph_a.png"), 0, 77);
    label->setColor(engine::Color3B(50, 50, 50));
    for (const engine::Node* glyph : label->getChildren()) {
        const engine::Color3B expected =
            glyph->getTag() == 77 ? engine::Color3B::WHITE : engine::Color3B(50, 50, 50);
        EXPECT_EQ(glyph->getColor(), expected) << "tag " << glyph->getTag();
    }
    label->setText("abc");
    EXPECT_EQ(label->getChildByTag(77), nullptr);
    ASSERT_EQ(label->getChildren().size(), 3u);
    // The colour went to the old sprites and is not remembered, so new glyphs start white.
    EXPECT_EQ(label->getChildren()[0]->getColor(), engine::Color3B::WHITE);
}

TEST_F(ImageLabel, AnUnmappedCharacterIsLeftOutWithOneLogLine) {
    label->setTextWithSpace("a?c", 2, kKVImageLabelSpriteFileTypeImage,
                            kKVImageLabelSpriteTextAlignmentCenter);
    // The skipped character leaves no gap and does not count towards the width: two glyphs make 44
    // points, so centring shifts by -22 and the "c" takes index 1, at 0.
    EXPECT_EQ(glyphXs(label), (std::vector<float>{-22, 0}));
    EXPECT_EQ(host.logs().linesContaining("KVImageLabelSprite: no picture mapped for '?'").size(), 1u);
}

TEST_F(ImageLabel, FileTypeOneTakesFramesFromTheFrameCache) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create("glyph_b.png"),
                                                            "frame_b");
    // Replaces the picture mapped to "b" in SetUp. The mapped name is read as a file or as a
    // cached frame depending on the file type given with the text.
    label->mapTextWithImageName("b", "frame_b");
    label->setTextWithSpace("bb", 0, kKVImageLabelSpriteFileTypeFrame, kKVImageLabelSpriteTextAlignmentLeft);
    ASSERT_EQ(label->getImageLabelCount(), 2);
    EXPECT_EQ(static_cast<engine::Sprite*>(label->getChildren()[1])->getTextureName(), "glyph_b.png");
    EXPECT_EQ(glyphXs(label), (std::vector<float>{0, 20}));
}

// The number labels of the utilities, with their digit pictures.
class NumberLabel : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        SpriteKitTest::SetUp();
        number = TQUtilities::font_gk_number(kKVImageLabelSpriteFileTypeImage,
                                             kKVImageLabelSpriteTextAlignmentLeft, 5, 2);
        ASSERT_NE(number, nullptr);
        layer->addChild(number);
    }
    // The qualified call reaches the base class's text, which is what is drawn at this moment. The
    // number label's own getText already returns the target while a count is still running.
    std::string shown() const { return number->KVImageLabelSprite::getText(); }
    // The text shown after each of the next `frames` frames.
    std::vector<std::string> shownOverFrames(int frames) {
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            host.step();
            texts.push_back(shown());
        }
        return texts;
    }
    static std::vector<std::string> pictures(const engine::Node* row) {
        std::vector<std::string> names;
        // The cast holds only while every child of the row is a sprite, as the glyphs are.
        for (const engine::Node* glyph : row->getChildren())
            names.push_back(static_cast<const engine::Sprite*>(glyph)->getTextureName());
        return names;
    }

    KVImageLabelSpriteFormated* number = nullptr;
};

TEST_F(NumberLabel, TheBuildersMapTheTenDigitsToTheirPictures) {
    EXPECT_EQ(number->getMaxLength(), 5u);
    EXPECT_EQ(number->getRemainder(), 2u);
    number->setText("0123456789");
    std::vector<std::string> level;
    for (int d = 0; d <= 9; ++d)
        level.push_back("ui_sz_" + std::to_string(d) + ".png");
    EXPECT_EQ(pictures(number), level);

    KVImageLabelSpriteFormated* coins = TQUtilities::font_coins_number(
        kKVImageLabelSpriteFileTypeImage, kKVImageLabelSpriteTextAlignmentCenter, 0, 0);
    ASSERT_NE(coins, nullptr);
    // The coin pictures are numbered from one, so digit d uses picture d + 1. The two ends of the
    // range, 0 and 9, show the shift.
    coins->setText("09");
    EXPECT_EQ(pictures(coins), (std::vector<std::string>{"ui_gold_1.png", "ui_gold_10.png"}));
    EXPECT_EQ(coins->getAlignment(), kKVImageLabelSpriteTextAlignmentCenter);
}

TEST_F(NumberLabel, SetTextActsOnlyOnANewValue) {
    number->setText("42");
    // A rebuilt text would replace all children, so finding the same node again proves that the
    // repeated value did no work.
    engine::Node* tens = number->getChildren().at(0);
    number->setText("42");
    EXPECT_EQ(number->getChildren().at(0), tens);
    number->setText("7");
    EXPECT_EQ(shown(), "7");
    EXPECT_EQ(number->getText(), "7");
}

TEST_F(NumberLabel, CountingFromEmptyRunsFromZeroUpToTheTarget) {
    number->setText("250", 1.0f);
    EXPECT_EQ(number->getText(), "250");
    const std::vector<std::string> texts = shownOverFrames(61);
    EXPECT_EQ(texts.front(), "0");
    EXPECT_EQ(texts.back(), "250");
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_LE(std::stoll(texts[i - 1]), std::stoll(texts[i])) << "frame " << i;
    EXPECT_EQ(number->getNumberOfRunningActions(), 0u);
}

TEST_F(NumberLabel, ANewTargetMidCountRestartsFromTheLastTarget) {
    number->setText("250", 1.0f);
    host.step(31);
    // After 31 steps 30 sixtieths have passed, so the count is about halfway to 250.
    ASSERT_LT(std::stoll(shown()), 250);
    number->setText("250", 1.0f);
    host.step();
    EXPECT_EQ(number->getNumberOfRunningActions(), 1u);
    EXPECT_LT(std::stoll(shown()), 250) << "the same target changes nothing";

    number->setText("300", 1.0f);
    EXPECT_EQ(number->getNumberOfRunningActions(), 1u);
    const std::vector<std::string> texts = shownOverFrames(61);
    // The new count starts from 250, the former target, although a smaller number was on screen.
    // Step 60 is 59/60 of the way: 50 x 59/60 = 49.17 is cut to 49, hence 299, and the next step
    // reaches 300.
    EXPECT_EQ(texts.front(), "250");
    EXPECT_EQ(texts[59], "299");
    EXPECT_EQ(texts.back(), "300");
}

TEST_F(NumberLabel, APlainTextDuringACountStopsTheCount) {
    number->setText("900", 1.0f);
    host.step(20);
    number->setText("5");
    // Long enough for the count to have reached 900 had it kept running.
    host.step(60);
    EXPECT_EQ(shown(), "5");
    EXPECT_EQ(number->getText(), "5");
}

TEST_F(NumberLabel, HugeCountsEndExactlyOnTargetAndSaturate) {
    // The second row spans 18000000000000000000, more than a signed 64-bit number can hold, so the
    // distance cannot simply be computed in long long. The forty-digit targets stop at the limits
    // of long long. Text is read as blanks, a sign and digits up to the first other character: "
    // +77 coins" gives 77, and "coins" gives 0.
    const struct {
        const char* from;
        const char* to;
        const char* shownAtEnd;
    } counts[] = {
        {"0", "9000000000000000000", "9000000000000000000"},
        {"-9000000000000000000", "9000000000000000000", "9000000000000000000"},
        {"1", "1234567890123456789012345678901234567890", "9223372036854775807"},
        {"5", "-1234567890123456789012345678901234567890", "-9223372036854775808"},
        {"12", "  +77 coins", "77"},
        {"3", "coins", "0"},
    };
    for (const auto& count : counts) {
        SCOPED_TRACE(count.to);
        number->setText(count.from);
        number->setText(count.to, 0.5f);
        const std::vector<std::string> texts = shownOverFrames(31);
        EXPECT_EQ(texts.back(), count.shownAtEnd);
        const long long from = std::stoll(texts.front());
        const long long to = std::stoll(texts.back());
        for (const std::string& text : texts) {
            const long long value = std::stoll(text);
            // Accepts either direction but no value outside the two ends, which a wrapped or
            // overshooting step would produce.
            EXPECT_TRUE((value >= from && value <= to) || (value <= from && value >= to)) << text;
        }
    }
}

TEST_F(NumberLabel, TheReverseCountsBackAndTheSmallStepsStayInSinglePrecision) {
    // The distance is 16777216, or 2 to the power 24, the end of the range in which a float holds
    // every whole number. At 0.3f the product is 5033165, so valueAt gives 5033175.
    KVImageLabelSpriteFromTo* up = KVImageLabelSpriteFromTo::create(2.0f, 10, 16777226);
    KVImageLabelSpriteFromTo* down = up->reverse();
    ASSERT_NE(down, nullptr);
    EXPECT_FLOAT_EQ(down->getDuration(), 2.0f);
    EXPECT_EQ(down->getFromValue(), 16777226);
    EXPECT_EQ(down->getToValue(), 10);
    EXPECT_EQ(up->valueAt(0.3f), 10 + static_cast<long long>(16777216.0f * 0.3f));
    // Calls reverse through the base type on the same object. The label action's own reverse does
    // not override this one, so code holding a plain Action pointer gets null.
    EXPECT_EQ(static_cast<const engine::Action*>(up)->reverse(), nullptr) << "the engine's default";

    number->runAction(down);
    const std::vector<std::string> texts = shownOverFrames(121);
    EXPECT_EQ(texts.front(), "16777226");
    EXPECT_EQ(texts.back(), "10");

    KVImageLabelSpriteFromTo* elsewhere = KVImageLabelSpriteFromTo::create(0.1f, 0, 5);
    layer->runAction(elsewhere);
    host.step(7);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u) << "ran to its end on a node that is no label";
}

}  // namespace
