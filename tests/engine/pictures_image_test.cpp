/*
 * Checks that pictures decode to straight RGBA with the top row first, whichever encoder made
 * them, and that the engine's own PNG writer keeps every pixel. Inputs are files saved by the
 * engine or by SDL2_image and PNG bytes built in memory. Lossless pictures are compared exactly
 * and the JPEG within a tolerance. Failure tests cover undecodable bytes, a missing file and a
 * path that cannot be written. Tests that write files create a host for its folders; the others
 * work without one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "pictures_fixtures.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::Image;
using picturetests::PngBuilder;
using testsupport::TestHost;

namespace {

// The components are cast to int because byte-sized values would be streamed as characters in the
// failure message.
void expectPixel(const Image& image, int x, int y, Color4B expected) {
    const Color4B actual = image.getPixel(x, y);
    EXPECT_EQ(actual, expected) << "pixel (" << x << ", " << y << ") is " << int(actual.r) << ","
                                << int(actual.g) << "," << int(actual.b) << "," << int(actual.a);
}

// For lossy pictures, where colours drift a little. Alpha is still compared exactly, as JPEG
// stores none and the result has to be opaque.
void expectPixelNear(const Image& image, int x, int y, Color4B expected, int tolerance) {
    const Color4B actual = image.getPixel(x, y);
    EXPECT_NEAR(actual.r, expected.r, tolerance) << "at (" << x << ", " << y << ")";
    EXPECT_NEAR(actual.g, expected.g, tolerance) << "at (" << x << ", " << y << ")";
    EXPECT_NEAR(actual.b, expected.b, tolerance) << "at (" << x << ", " << y << ")";
    EXPECT_EQ(actual.a, 255) << "at (" << x << ", " << y << ")";
}

}  // namespace

TEST(PicturesImage, PngRoundTripKeepsTheFirstRowOnTopAndStraightAlpha) {
    TestHost host;
    Image written(3, 2);
    written.setPixel(0, 0, Color4B(255, 0, 0, 255));
    // A translucent pixel reveals premultiplied storage: at alpha 128 a red of 10 would come back
    // as about 5.
    written.setPixel(2, 0, Color4B(10, 20, 30, 128));
    written.setPixel(1, 1, Color4B(0, 0, 255, 255));
    // Nothing in this test creates the "shots" folder, and the file name contains a space, so the
    // save has to cope with both.
    const std::string path = host.writablePath() + "shots/round trip.png";

    ASSERT_TRUE(written.saveToPNG(path));
    Image read;
    ASSERT_TRUE(read.initWithImageFile(path));

    ASSERT_EQ(read.getWidth(), 3);
    ASSERT_EQ(read.getHeight(), 2);
    EXPECT_EQ(read.getData(), written.getData());
    expectPixel(read, 0, 0, Color4B(255, 0, 0, 255));
    expectPixel(read, 2, 0, Color4B(10, 20, 30, 128));
    expectPixel(read, 1, 1, Color4B(0, 0, 255, 255));
    // This pixel was not set, so it also pins a new image's starting value, transparent black.
    expectPixel(read, 0, 1, Color4B(0, 0, 0, 0));
}

// A round trip cannot notice a writer and a reader that both flip the rows. A file from another
// encoder can.
TEST(PicturesImage, PngFromSdlImageHasItsTopRowFirst) {
    TestHost host;
    const std::string path = host.folder() + "two-tone.png";
    ASSERT_TRUE(
        picturetests::writeTwoTonePicture(path, 4, 4, Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 64)));

    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));

    expectPixel(image, 3, 0, Color4B(255, 0, 0, 255));
    // Full blue at alpha 64 would read as 64 if the decoder premultiplied.
    expectPixel(image, 0, 3, Color4B(0, 0, 255, 64));
}

TEST(PicturesImage, EveryPngColourTypeDecodesToStraightRgba) {
    struct Case {
        const char* what;
        PngBuilder::ColorType type;
        std::vector<uint8_t> samples;  // 2 × 1 pixels
        std::vector<uint8_t> palette;
        // One alpha per palette entry, in palette order; left empty, the chunk is omitted and the
        // entries are opaque.
        std::vector<uint8_t> transparency;
        Color4B left, right;
    };
    // Palette samples are indices, not colours: {1, 0} puts entry 1, (40, 50, 60), on the left and
    // entry 0 on the right. With transparency {0, 77}, the same entries get alpha 0 and 77. Grey
    // samples spread to three equal channels.
    const std::vector<Case> cases = {
        {"grey", PngBuilder::Grey, {0, 200}, {}, {}, {0, 0, 0, 255}, {200, 200, 200, 255}},
        {"grey with alpha",
         PngBuilder::GreyAlpha,
         {90, 255, 200, 100},
         {},
         {},
         {90, 90, 90, 255},
         {200, 200, 200, 100}},
        {"rgb", PngBuilder::Rgb, {1, 2, 3, 250, 128, 0}, {}, {}, {1, 2, 3, 255}, {250, 128, 0, 255}},
        {"palette",
         PngBuilder::Palette,
         {1, 0},
         {10, 20, 30, 40, 50, 60},
         {},
         {40, 50, 60, 255},
         {10, 20, 30, 255}},
        {"palette with alpha",
         PngBuilder::Palette,
         {0, 1},
         {10, 20, 30, 40, 50, 60},
         {0, 77},
         {10, 20, 30, 0},
         {40, 50, 60, 77}},
        {"rgba", PngBuilder::Rgba, {5, 6, 7, 8, 9, 10, 11, 255}, {}, {}, {5, 6, 7, 8}, {9, 10, 11, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> png =
            PngBuilder::build(2, 1, c.type, c.samples, c.palette, c.transparency);
        Image image;
        ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
        ASSERT_EQ(image.getWidth(), 2);
        ASSERT_EQ(image.getHeight(), 1);
        expectPixel(image, 0, 0, c.left);
        expectPixel(image, 1, 0, c.right);
    }
}

TEST(PicturesImage, JpegDecodesWithItsTopRowFirst) {
    TestHost host;
    const std::string path = host.folder() + "background.jpg";
    ASSERT_TRUE(picturetests::writeTwoTonePicture(path, 16, 16, Color4B(230, 40, 40, 255),
                                                  Color4B(40, 40, 230, 255), /*asJpeg=*/true));

    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));

    ASSERT_EQ(image.getWidth(), 16);
    ASSERT_EQ(image.getHeight(), 16);
    // The colours meet between rows 7 and 8, where compression blurs them. Rows 2 and 13 are far
    // enough away for a tolerance of 12.
    expectPixelNear(image, 8, 2, Color4B(230, 40, 40, 255), 12);
    expectPixelNear(image, 8, 13, Color4B(40, 40, 230, 255), 12);
}

TEST(PicturesImage, BytesThatAreNoPictureLeaveTheImageEmpty) {
    const std::string text = "not a picture at all";
    // Starting with a 2 × 2 picture shows that a failed decode clears what the image held before.
    Image image(2, 2);
    EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    EXPECT_TRUE(image.isEmpty());
    EXPECT_FALSE(image.initWithImageFile("/nonexistent/folder/none.png"));
}

TEST(PicturesImage, AFailedWriteReturnsFalseAndSaysSo) {
    TestHost host;
    // A plain file cannot act as a folder, so a path below it fails to open whatever rights the
    // test runs with.
    const std::string blocker = host.folder() + "plain-file";
    ASSERT_TRUE(picturetests::writeText(blocker, "x"));

    const std::string path = blocker + "/under-a-file.png";

    EXPECT_FALSE(Image(1, 1).saveToPNG(path));
    const auto diagnostics = host.logs().engineDiagnostics();
    // Exactly one message is expected, and it has to contain the path that failed.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].text.find(path), std::string::npos) << diagnostics[0].text;
}
