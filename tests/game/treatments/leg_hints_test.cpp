/*
 * Checks which hint GR_LegScene shows for a tool and sub-step, where it stands, how it moves and
 * which call removes it. A table of HintCase rows feeds one parameterised test, which writes the
 * scene's phases and counts directly, calls showPrompt and compares the hint with its row. The
 * rows hold functions instead of finished points, because the leg and its nodes exist only after
 * the fixture has opened the scene. The tests after the table cover what the rows cannot: the two
 * prompt slots and promptArray being filled and emptied in turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/treatments/LegSceneTestSupport.h"
#include "salon/GR_Element.h"
#include "treatments/NodeExtraProperty1.h"

using engine::Vec2;
using legtest::carried;
using legtest::framesFor;

// The hints of each tool and sub-step, and their removal.
namespace {

// What the hint does after it appears: Blink has faded it out at 0.9 s, Still runs no action,
// Press has carried it from `at` to `to` at 0.9 s, and WaxPull reaches `to` at 0.3 s and is back
// at `at` at 0.6 s.
enum class Motion { Blink, Still, Press, WaxPull };

// One row of the table. `phase` is used only for the wax strip, ointment and lotion steps, and
// `anchor` is not read for Press rows, which expect the top left corner.
struct HintCase {
    const char* name;
    int step;
    int phase;
    int count;
    bool secondSlot;
    const char* picture;
    bool onToolLayer;
    float scale;
    Vec2 anchor;
    Motion motion;
    // Where the hint stands (and where a finger goes), in its parent's space.
    std::function<Vec2(const GR_LegScene&)> at;
    // Empty in Blink and Still rows. Calling an empty std::function throws, so only the Press and
    // WaxPull branches may use it.
    std::function<Vec2(const GR_LegScene&)> to;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// in place of the raw bytes of the struct.
void PrintTo(const HintCase& value, std::ostream* out) {
    *out << value.name;
}

// A point of `owner`'s own space, as the hint's parent sees it.
template <class T>
std::function<Vec2(const GR_LegScene&)> own(T* GR_LegScene::*owner, Vec2 point, bool onToolLayer) {
    // Captures by value, since the parameters are gone when the row is used. `owner` is a pointer
    // to member, so the node is looked up in the leg passed in at call time, and T lets nodes of
    // different classes share this helper.
    return [=](const GR_LegScene& leg) {
        // The cast gives both branches of the conditional the same pointer type.
        const engine::Node* space = onToolLayer ? static_cast<engine::Node*>(leg.toolLayer) : leg.legBody;
        return carried(leg.*owner, point, space);
    };
}
std::function<Vec2(const GR_LegScene&)> plain(Vec2 point) {
    return [=](const GR_LegScene&) { return point; };
}

constexpr const char* kArrow = "common/ui_jt.png";
constexpr const char* kFinger = "common/ui_finger.png";
const Vec2 kOrigin(0, 0);
const Vec2 kTopLeft(0, 1);

class LegHint : public legtest::LegSceneTest, public testing::WithParamInterface<HintCase> {
protected:
    // The opened scene already shows the soap's two arrows. They have to go first, because
    // showPrompt fills a slot only while it is empty and the test would otherwise look at the old
    // hints.
    void SetUp() override {
        openLeg();
        leg->HomeChangePrompt(1, nullptr);
    }
    // The mask's two patches, as its step lays them.
    void layMaskPatches() {
        // The 524 is measured down from the leg's upper edge while node positions count up from
        // the lower one, hence the subtraction.
        const float Hb = leg->legBody->getContentSize().height;
        leg->maskPatch1 = GR_Element::spriteWithFileName("leg_tool_jm_1.png");
        leg->maskPatch1->setPosition(Vec2(183, Hb - 524));
        leg->legBody->addChild(leg->maskPatch1, 4);
        leg->maskPatch2 = GR_Element::spriteWithFileName("leg_tool_jm_2.png");
        leg->maskPatch2->setPosition(Vec2(288, Hb - 524));
        leg->legBody->addChild(leg->maskPatch2, 4);
    }
    // Searches the whole running scene, so it counts hints on the leg, on the tool layer and on
    // the hairs, whether a slot or promptArray holds them.
    std::size_t hintCount() const { return legtest::hintsUnder(host.runningScene()).size(); }
};

TEST_P(LegHint, StandsWhereItsRowSaysAndMovesAsItsRowSays) {
    const HintCase& c = GetParam();
    if (c.step == GR_LegScene::kSecondShowerStep)
        layMaskPatches();
    // `phases` and `phaseStep` run in parallel. For LotionFirstTap only index 2 matches, so
    // lotionPhase becomes 1 and the other two phases keep their values.
    int* phases[] = {&leg->waxPullPhase, &leg->ointmentPhase, &leg->lotionPhase};
    const int phaseStep[] = {GR_LegScene::kWaxStripStep, GR_LegScene::kOintmentStep,
                             GR_LegScene::kLotionStep};
    for (int i = 0; i < 3; ++i) {
        if (phaseStep[i] == c.step)
            *phases[i] = c.phase;
    }
    // The count picks the spot: 3 on the wax strip step gives the arrow of the fourth pull. It
    // must be written before showPrompt, which chooses the spot when called.
    leg->toolStepCounts[c.step] = c.count;
    leg->showPrompt(tool(c.step));

    GR_PromptSp* hint = c.secondSlot ? leg->prompt2 : leg->prompt1;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getTextureName(), c.picture);
    EXPECT_EQ(hint->getParent(), c.onToolLayer ? static_cast<engine::Node*>(leg->toolLayer) : leg->legBody);
    EXPECT_EQ(hint->getLocalZOrder(), 30);
    EXPECT_EQ(hint->getTag(), c.secondSlot ? 2041 : 2040);
    EXPECT_FLOAT_EQ(hint->getScale(), c.scale);
    // Worked out before any frame is stepped and kept, so that the WaxPull branch can check that
    // the finger comes back to the same point.
    const Vec2 at = c.at(*leg);
    EXPECT_VEC2_NEAR(hint->getPosition(), at, 1e-3f);
    EXPECT_EQ(hint->getAnchorPoint(), c.motion == Motion::Press ? kTopLeft : c.anchor);

    switch (c.motion) {
        case Motion::Blink:
            // An action's first frame counts as time zero, hence the extra step. At 60 frames per
            // second 0.9 s is 54 frames, so the check comes after 55.
            host.step(1 + framesFor(0.9));
            EXPECT_EQ(hint->getOpacity(), 0);
            break;
        case Motion::Still:
            EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
            break;
        case Motion::Press:
            host.step(1 + framesFor(0.9));
            EXPECT_VEC2_NEAR(hint->getPosition(), c.to(*leg), 1e-3f);
            break;
        case Motion::WaxPull:
            // After 19 frames the finger is at the far end of the pull, and 18 more bring it back
            // to the start.
            host.step(1 + framesFor(0.3));
            EXPECT_VEC2_NEAR(hint->getPosition(), c.to(*leg), 1e-3f);
            host.step(framesFor(0.3));
            EXPECT_VEC2_NEAR(hint->getPosition(), at, 1e-3f);
            break;
    }
}

// clang-format off
using L = GR_LegScene;
// SoapFirst and LotionFirstSpot use the same leg point, (186, 306). The soap's arrow is a child of
// the leg, so the point is plain, while the lotion's hangs on the tool layer and needs converting
// with `own`. Each row's name becomes part of a test name, so it must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, LegHint,
    testing::Values(
        HintCase{"SoapFirst", L::kSoapStep, 0, 0, false, kArrow, false, 1, kOrigin, Motion::Blink, plain({186, 306}), {}},
        HintCase{"SoapSecond", L::kSoapStep, 0, 0, true, kArrow, false, 1, kOrigin, Motion::Blink, plain({284, 298}), {}},
        HintCase{"CreamFirst", L::kCreamStep, 0, 0, false, kArrow, false, 1, kOrigin, Motion::Blink, own(&L::creamPatch1, {44, 168}, false), {}},
        HintCase{"CreamSecond", L::kCreamStep, 0, 0, true, kArrow, false, 1, kOrigin, Motion::Blink, own(&L::creamPatch2, {50, 168}, false), {}},
        HintCase{"WaxFirstPull", L::kWaxStripStep, 0, 0, false, kArrow, true, 0.7f, kOrigin, Motion::Blink, own(&L::creamPatch1, {22, 218}, true), {}},
        HintCase{"WaxFourthPull", L::kWaxStripStep, 0, 3, false, kArrow, true, 0.7f, kOrigin, Motion::Blink, own(&L::creamPatch1, {66, 95}, true), {}},
        HintCase{"WaxSixthPull", L::kWaxStripStep, 0, 5, false, kArrow, true, 0.7f, kOrigin, Motion::Blink, own(&L::creamPatch2, {58, 202}, true), {}},
        HintCase{"WaxBeyondItsPulls", L::kWaxStripStep, 0, 8, false, kArrow, true, 0.7f, kOrigin, Motion::Blink, plain({0, 0}), {}},
        HintCase{"WaxPullFinger", L::kWaxStripStep, 1, 0, false, kFinger, true, 0.7f, kTopLeft, Motion::WaxPull, own(&L::waxStripTool, {74, 126}, true), own(&L::waxStripTool, {80, 14}, true)},
        HintCase{"OintmentFirstMark", L::kOintmentStep, 0, 0, false, kArrow, true, 0.7f, kOrigin, Motion::Still, own(&L::redMark1, {44, 162}, true), {}},
        HintCase{"OintmentSecondMark", L::kOintmentStep, 0, 1, false, kArrow, true, 0.7f, kOrigin, Motion::Still, own(&L::redMark2, {48, 168}, true), {}},
        HintCase{"OintmentFirstTap", L::kOintmentStep, 1, 0, false, kFinger, true, 0.7f, kOrigin, Motion::Press, own(&L::redMark1, {40, 255}, true), own(&L::redMark1, {50, 54}, true)},
        HintCase{"OintmentSecondTap", L::kOintmentStep, 1, 1, false, kFinger, true, 0.7f, kOrigin, Motion::Press, own(&L::redMark2, {36, 238}, true), own(&L::redMark2, {68, 86}, true)},
        HintCase{"MaskFirst", L::kMaskStep, 0, 0, false, kArrow, false, 1, kOrigin, Motion::Blink, plain({186, 306}), {}},
        HintCase{"MaskSecond", L::kMaskStep, 0, 0, true, kArrow, false, 1, kOrigin, Motion::Blink, plain({284, 298}), {}},
        HintCase{"SecondShowerFirst", L::kSecondShowerStep, 0, 0, false, kArrow, false, 1, kOrigin, Motion::Blink, own(&L::maskPatch1, {44, 168}, false), {}},
        HintCase{"SecondShowerSecond", L::kSecondShowerStep, 0, 0, true, kArrow, false, 1, kOrigin, Motion::Blink, own(&L::maskPatch2, {50, 168}, false), {}},
        HintCase{"LotionFirstSpot", L::kLotionStep, 0, 0, false, kArrow, true, 0.7f, kOrigin, Motion::Still, own(&L::legBody, {186, 306}, true), {}},
        HintCase{"LotionSecondSpot", L::kLotionStep, 0, 1, false, kArrow, true, 0.7f, kOrigin, Motion::Still, own(&L::legBody, {284, 298}, true), {}},
        HintCase{"LotionFirstTap", L::kLotionStep, 1, 0, false, kFinger, true, 0.7f, kOrigin, Motion::Press, own(&L::legBody, {188, 372}, true), own(&L::legBody, {190, 217}, true)},
        HintCase{"LotionSecondTap", L::kLotionStep, 1, 1, false, kFinger, true, 0.7f, kOrigin, Motion::Press, own(&L::legBody, {266, 370}, true), own(&L::legBody, {298, 220}, true)}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });
// clang-format on

class LegHints : public LegHint {};

// A plain TEST_F on a fixture with a parameter interface: there is no row here, so neither the
// body nor any helper it uses may call GetParam.
TEST_F(LegHints, SlotsFillOnlyWhileEmptyAndTheRemovalsTakeWhatTheySay) {
    leg->showPrompt(leg->soapTool);
    GR_PromptSp* second = leg->prompt2;
    leg->showPrompt(leg->soapTool);
    EXPECT_EQ(hintCount(), 2u);
    leg->HomeChangePrompt(0, leg->prompt1);
    EXPECT_EQ(leg->prompt1, nullptr);
    // Only the emptied first slot is refilled. The second keeps the very same object, which is why
    // its pointer was saved above.
    leg->showPrompt(leg->soapTool);
    EXPECT_EQ(hintCount(), 2u);
    EXPECT_EQ(leg->prompt2, second);

    leg->showPrompt(leg->showerTool);
    EXPECT_EQ(hintCount(), 2u) << "the shower has no hint";
    leg->showPrompt(leg->tweezersTool);
    // The hair arrows go into promptArray, one for each of the five hairs, so full slots do not
    // hold them back.
    ASSERT_EQ(leg->promptArray->count(), 5);

    leg->HomeChangePrompt(0, leg->prompt2);
    EXPECT_EQ(leg->prompt2, nullptr);
    EXPECT_NE(leg->prompt1, nullptr);
    // With 0 and no hint named, the first slot is emptied but promptArray is left alone. With 1,
    // below, the array is emptied as well.
    leg->HomeChangePrompt(0, nullptr);
    EXPECT_EQ(leg->prompt1, nullptr);
    EXPECT_EQ(hintCount(), 5u) << "the hair arrows stay";
    leg->HomeChangePrompt(1, nullptr);
    EXPECT_EQ(hintCount(), 0u);
    EXPECT_EQ(leg->promptArray->count(), 0);
}

TEST_F(LegHints, TheTowelPointsAtTheDropsStillShownUnlessTheFirstSlotIsTaken) {
    leg->initWater();
    // Hiding the drop at index 1 leaves 0, 2 and 3, so the arrow at index 1 must stand on the drop
    // at index 2.
    static_cast<GR_Element*>(leg->waterDrops->getObjectAtIndex(1))->setShow(false);
    leg->showPrompt(leg->soapTool);
    leg->showPrompt(leg->towelTool);
    EXPECT_EQ(leg->promptArray->count(), 0) << "not while the first slot holds a hint";
    leg->HomeChangePrompt(0, nullptr);
    leg->showPrompt(leg->towelTool);
    ASSERT_EQ(leg->promptArray->count(), 3);
    const int shown[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        auto* arrow = static_cast<GR_PromptSp*>(leg->promptArray->getObjectAtIndex(i));
        auto* drop = static_cast<engine::Node*>(leg->waterDrops->getObjectAtIndex(shown[i]));
        EXPECT_EQ(arrow->getParent(), leg->legBody);
        EXPECT_EQ(arrow->getPosition(), drop->getPosition());
        EXPECT_EQ(arrow->getTag(), 2040);
        EXPECT_GT(arrow->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(LegHints, EachTweezersCallMarksANewSetOfHairArrowsThatTheSweepHides) {
    leg->showPrompt(leg->soapTool);
    leg->showPrompt(leg->tweezersTool);
    leg->showPrompt(leg->tweezersTool);
    // The second call adds to the array instead of replacing its contents. Arrow 7 therefore
    // belongs to hair 2, as 7 % 5 is 2.
    ASSERT_EQ(leg->promptArray->count(), 10);
    for (int i = 0; i < 10; ++i) {
        auto* arrow = static_cast<GR_PromptSp*>(leg->promptArray->getObjectAtIndex(i));
        auto* hair = static_cast<engine::Node*>(leg->hairs->getObjectAtIndex(i % 5));
        EXPECT_EQ(arrow->getParent(), hair);
        auto* mark = dynamic_cast<NodeExtraProperty1*>(arrow->getUserObject());
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->hideOnChange);
        EXPECT_FLOAT_EQ(arrow->getScale(), 0.7f);
        const engine::Size& size = hair->getContentSize();
        EXPECT_VEC2_NEAR(arrow->getPosition(), Vec2(size.width / 2, size.height / 2), 1e-4f);
        const engine::AffineTransform world = arrow->getNodeToWorldTransform();
        // Hairs 3 and 4 are scaled by -0.8 across and 0.8 up. An arrow of scale 0.7 hanging on
        // them inherits this: 0.7 * -0.8 = -0.56 and 0.7 * 0.8 = 0.56.
        const bool mirrored = i % 5 > 2;
        EXPECT_NEAR(world.a, mirrored ? -0.56f : 0.7f, 1e-5) << i;
        EXPECT_NEAR(world.d, mirrored ? 0.56f : 0.7f, 1e-5) << i;
    }

    // The sweep hides the marked arrows without removing them, so hintsUnder still finds them. The
    // soap's arrows in the two slots stay visible.
    leg->changePrompt(0);
    for (GR_PromptSp* hint : legtest::hintsUnder(host.runningScene()))
        EXPECT_EQ(hint->isVisible(), hint == leg->prompt1 || hint == leg->prompt2);
    for (engine::Ref* hair : *leg->hairs)
        EXPECT_TRUE(static_cast<engine::Node*>(hair)->isVisible());
}

TEST_F(LegHints, TheSecondShowerBeforeTheMaskPatchesAddsNothingAndSaysSo) {
    leg->showPrompt(leg->secondShowerTool);
    EXPECT_EQ(leg->prompt1, nullptr);
    EXPECT_EQ(leg->prompt2, nullptr);
    EXPECT_EQ(hintCount(), 0u);
    // One line for each of the two slots that could not be filled.
    EXPECT_EQ(host.logs().linesContaining("GR_LegScene: no hint for step 8").size(), 2u);
}

}  // namespace
