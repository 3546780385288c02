/*
 * Launches the scene in this process to read its menu labels' boxes, then has a separate runner
 * process draw the same scene and looks for bright pixels inside each box. Both sides must use a
 * 640 × 960 frame, as the boxes index the screenshot's pixels unscaled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devscenes/SpineTestB.h"
#include "engine/render/Image.h"
#include "engine/ui/MenuItemLabel.h"
#include "game/devscenes/DevScenesTestSupport.h"
#include "runner_process.h"
#include "support/NodeFinder.h"

namespace {

// Where the stroke row's labels lie, as frame pixels of a 640 × 960 frame (one per point).
class StrokeLayout : public devscenestest::TrialSceneTest {
public:
    // Empty, because the class is built by hand for boxes() and gtest's TestBody is pure virtual.
    void TestBody() override {}
    std::vector<engine::Rect> boxes() {
        launchWith(&SpineTestB::createScene);
        std::vector<engine::Rect> found;
        for (auto* item : testsupport::NodeFinder::allOfType<engine::MenuItemLabel>(host.runningScene())) {
            const engine::Size& size = item->getContentSize();
            const engine::Vec2 bottomLeft = item->convertToWorldSpace(engine::Vec2::ZERO);
            // World y grows upwards and picture rows downwards, so the top edge is flipped: a
            // label 40 high at y 100 starts at row 960 - 100 - 40 = 820.
            found.emplace_back(bottomLeft.x, 960 - bottomLeft.y - size.height, size.width, size.height);
        }
        return found;
    }
};

std::vector<engine::Rect> strokeBoxes() {
    StrokeLayout layout;
    return layout.boxes();
}

// Ink needs red, green and blue all above 128. The far edges are excluded, so an empty box gives
// false.
bool hasInk(const engine::Image& shot, const engine::Rect& box) {
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            const engine::Color4B pixel = shot.getPixel(x, y);
            if (pixel.r > 128 && pixel.g > 128 && pixel.b > 128)
                return true;
        }
    }
    return false;
}

}  // namespace

TEST(RunnerTrialScene, TheSwimmerShowsEveryStrokeOfItsRow) {
    const std::vector<engine::Rect> boxes = strokeBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    RunnerProcess salon;

    ASSERT_EQ(salon.run({"--headless", "--frame", "640x960", "--scene", "SpineTestB", "--frames", "60",
                         "--screenshot", "shot.png", "--no-jvm"}),
              0)
        << salon.errors();

    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(salon.folder() + "shot.png"));
    for (const engine::Rect& box : boxes)
        EXPECT_TRUE(hasInk(shot, box)) << box.getMinX();
}
