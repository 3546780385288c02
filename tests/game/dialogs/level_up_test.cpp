/*
 * Follows the level-up banner frame by frame from slide-in to removal, and checks which toy
 * pictures a level hands out. The banner closes itself, so its tests mostly step to set frames
 * after the opening and read positions, opacity and the caller's record. The toy tests do not show
 * a dialog: they write a level and the toys already open to the store, create the dialog, and read
 * its list and the flags left on disk.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialogs/UI_LevelUpDialog.h"
#include "dialogs/UI_SimpleLevelUpDialog.h"
#include "game/dialogs/DialogTestSupport.h"

using engine::Vec2;

// The self-running level-up banner, and the toys a level opens.
namespace {

class LevelUpBanner : public dialogtest::DialogTest {
protected:
    UI_SimpleLevelUpDialog* openBanner(bool withDelegate) {
        return open<UI_SimpleLevelUpDialog>([&] {
            UI_SimpleLevelUpDialog* banner = UI_SimpleLevelUpDialog::create();
            if (withDelegate)
                banner->setLevelUpDialogDelegate(caller);
            return banner;
        });
    }
};

// Frames after the opening: in by 24, still until 114, out until 138, and 138 / 60 = 2.3 s. The
// backdrop is at 150 by frame 24, so it reads 75 halfway in at 12 and halfway out at 126.
TEST_F(LevelUpBanner, ItSlidesThroughInTwoPointThreeSecondsThenLeavesAndTellsOnce) {
    host.store()->deleteValueForKey("CURRENT_LEVEL");
    UI_SimpleLevelUpDialog* banner = openBanner(true);
    ASSERT_NE(banner, nullptr);
    engine::Sprite* light = picture("ui_xzg.png");
    engine::Sprite* board = picture("ui_update_1.png");
    engine::LayerColor* backdrop = backdropOf(banner);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(backdrop, nullptr);
    engine::Node* content = light->getParent();
    // Two heights, because the banner starts 1.5 design heights below and ends 1.5 window heights
    // above.
    const float designHeight = kSizeDevice.height;
    const float windowHeight = host.director()->getWinSize().height;

    EXPECT_EQ(content->getPosition(), Vec2(0, -1.5f * designHeight));
    stepToFrame(12);
    EXPECT_EQ(backdrop->getOpacity(), 75);
    stepToFrame(24);
    EXPECT_EQ(content->getPosition(), Vec2::ZERO);
    EXPECT_EQ(backdrop->getOpacity(), 150);
    stepToFrame(60);
    EXPECT_NEAR(light->getRotation(), 180, 1e-3);
    stepToFrame(114);
    EXPECT_EQ(content->getPosition(), Vec2::ZERO);
    stepToFrame(126);
    EXPECT_EQ(backdrop->getOpacity(), 75);
    stepToFrame(137);
    EXPECT_TRUE(caller->calls().empty());
    // The banner is removed by frame 138; the extra reference keeps its content alive long enough
    // to read the final position, and release gives it back.
    content->retain();
    stepToFrame(138);
    EXPECT_EQ(content->getPosition(), Vec2(0, 1.5f * windowHeight));
    content->release();
    EXPECT_EQ(showing<UI_SimpleLevelUpDialog>(), 0u);
    ASSERT_EQ(caller->calls().size(), 1u);
    EXPECT_EQ(caller->calls()[0].operation, "simpleLevelUpDialogClosed");
    EXPECT_EQ(caller->calls()[0].frame, opened + 138);
    EXPECT_EQ(caller->calls()[0].argument, "gone");
}

TEST_F(LevelUpBanner, TheLevelIsCentredRightOfTheBannersMiddle) {
    openBanner(false);
    engine::Sprite* board = picture("ui_update_1.png");
    engine::Sprite* digit = picture("ui_sz_1.png");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(digit, nullptr);
    const engine::Size& size = digit->getContentSize();
    // Goes through world space into the board's own, so the result does not depend on the nodes
    // between digit and board.
    const Vec2 centre =
        board->convertToNodeSpace(digit->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    const engine::Size& boardSize = board->getContentSize();
    EXPECT_NEAR(centre.x, boardSize.width / 2 + 12, 1e-3);
    EXPECT_NEAR(centre.y, boardSize.height / 2, 1e-3);
}

TEST_F(LevelUpBanner, WithoutADelegateItIsSimplyRemoved) {
    openBanner(false);
    stepToFrame(138);
    EXPECT_EQ(showing<UI_SimpleLevelUpDialog>(), 0u);
    EXPECT_EQ(touchesBeneath(), 0u);
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
}

struct ToyCase {
    const char* name;
    int level;
    std::vector<std::string> alreadyOpen;
    std::vector<std::string> opened;
};

void PrintTo(const ToyCase& c, std::ostream* out) {
    *out << "level " << c.level;
}

class LevelToys : public dialogtest::DialogTest, public testing::WithParamInterface<ToyCase> {};

TEST_P(LevelToys, TheLevelsLockedToysAreReturnedInOrderAndMarkedOpenOnDisk) {
    const ToyCase& c = GetParam();
    host.store()->setIntegerForKey("CURRENT_LEVEL", c.level);
    for (const std::string& key : c.alreadyOpen)
        host.store()->setBoolForKey(key.c_str(), true);
    host.store()->flush();
    UI_LevelUpDialog* dialog = UI_LevelUpDialog::create();

    // Order matters: the first call returns the toys, and a second call finds the list empty.
    EXPECT_EQ(dialog->getLockToolsVt(), c.opened);
    EXPECT_TRUE(dialog->getLockToolsVt().empty());
    // Drops what is in memory, so the flags below must have been written to the file.
    host.store()->reloadFromDisk();
    if (c.level == 2) {
        EXPECT_TRUE(host.store()->getBoolForKey("UNLOCK_1_FENG_KEY", false));
        EXPECT_TRUE(host.store()->getBoolForKey("unlock_daqi", false));
    }
    if (c.level == 24) {
        EXPECT_TRUE(host.store()->getBoolForKey("unlock_fengpuu", false));
    }
}

// At level 2 two toys open; with unlock_daqi already set the balloon drops out and the powder
// alone is left. Level 3 has none.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelToys,
    testing::Values(ToyCase{"Two", 2, {}, {"morlen_powder_1.png", "morlen_balloon.png"}},
                    ToyCase{"TwoWithTheBalloonOpen", 2, {"unlock_daqi"}, {"morlen_powder_1.png"}},
                    ToyCase{"TwentyFour", 24, {}, {"morlen_puff_1.png"}}, ToyCase{"Three", 3, {}, {}}),
    [](const testing::TestParamInfo<ToyCase>& info) { return std::string(info.param.name); });

}  // namespace
