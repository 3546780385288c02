/*
 * Plays the foot treatment on a test host by sending touches and stepping frames, then reads the
 * scene's own fields, positions, pictures and recorded sounds. The shared fixture supplies the
 * scene as foot and a player whose helpers carry out whole steps. A tool goes live only once the
 * step before it has ended, so a test about a later tool first plays the earlier ones or calls the
 * scene's methods directly. Further fixtures change the conditions before the scene is built, such
 * as a closed stage, a missing picture or an oversized foam bubble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/base/Array.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/treatments/FootSalonTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "support/TestHost.h"

using engine::Vec2;
using foottest::Foot;
using foottest::isNear;

namespace {

class FootSalon : public foottest::FootSalonTest {
protected:
    // Returns the ids in the order the calls were recorded. An empty file name switches the name
    // filter off, which lets stop calls be gathered by kind alone and matched to plays by id.
    std::vector<unsigned int> idsOf(engine::AudioCallKind kind, const std::string& file = "") const {
        std::vector<unsigned int> ids;
        for (const auto& call : coretest::sounds().callsOf(kind))
            if (file.empty() || call.file == file)
                ids.push_back(call.id);
        return ids;
    }
    // The cast is unchecked, so the array must hold GR_Element objects and the index must be in
    // range; callers confirm the count first where it is in doubt.
    GR_Element* element(engine::Array* array, ssize_t index) const {
        return static_cast<GR_Element*>(array->getObjectAtIndex(index));
    }
};

}  // namespace

// Reads the state straight after set-up, before any touch. Every later test builds on these
// positions and on the soap being the one tool that takes touches.
TEST_F(FootSalon, SetUpPlacesTheTrayTheFootAndOnlyTheSoapIsLive) {
    EXPECT_TRUE(isNear(tool(Foot::kSoap)->getPosition(), Vec2(96, 120)));
    // The soap tool is fully transparent yet touchable; the running action that draws the eye sits
    // on its separate icon.
    EXPECT_EQ(tool(Foot::kSoap)->getOpacity(), 0);
    EXPECT_TRUE(tool(Foot::kSoap)->isTouchEnabled());
    EXPECT_GT(foot->soapIcon->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(isNear(tool(Foot::kShower)->getPosition(), Vec2(198.4f, 200)));
    EXPECT_TRUE(isNear(tool(Foot::kShower)->getAnchorPoint(), Vec2(0.052f, 0.9673333f)));
    EXPECT_TRUE(isNear(tool(Foot::kTowel)->getPosition(), Vec2(384, 100)));
    EXPECT_TRUE(isNear(tool(Foot::kScissors)->getPosition(), Vec2(544, 120)));
    for (int i = Foot::kShower; i < Foot::kToolCount; ++i) {
        EXPECT_FALSE(tool(i)->isTouchEnabled()) << i;
        // Wax is left out of the tint check because its look is carried by waxIcon, a node of its
        // own.
        if (i != Foot::kWax) {
            EXPECT_EQ(tool(i)->getColor(), engine::Color3B(50, 50, 50)) << i;
        }
    }
    // Homes of the second page's tools, indexed from kCream, so the order must follow the enum.
    // The tools themselves wait at x 768; the cream, for instance, later slides from 768 to its
    // home at 102.4.
    const Vec2 homes[] = {{102.4f, 120}, {256, 120}, {416, 120}, {544, 120}};
    for (int i = Foot::kCream; i <= Foot::kHangnail; ++i) {
        EXPECT_TRUE(isNear(tool(i)->getPosition(), Vec2(768, 120))) << i;
        EXPECT_TRUE(isNear(foot->toolHomePositions[i], homes[i - Foot::kCream])) << i;
    }
    EXPECT_TRUE(isNear(foot->waxIcon->getPosition(), Vec2(896, 120)));
    EXPECT_EQ(foot->lockBadge->getParent(), tool(Foot::kHangnail));
    EXPECT_EQ(foot->lockBadge->getLocalZOrder(), 4);
    EXPECT_TRUE(isNear(foot->footBody->getPosition(), Vec2(334, -50)));
    EXPECT_TRUE(isNear(foot->miniGameButton->getParent()->getPosition(), Vec2(60, 796.8f)));
    EXPECT_FALSE(foot->doneButton->isVisible());
    EXPECT_EQ(javaCalls("showInmobi"), 2u);
    // This order ranks the scene within its own parent and is not comparable with the layers
    // below, which run foot 2, tray 3, tools 7 and UI 8.
    EXPECT_EQ(foot->getLocalZOrder(), 4);
    EXPECT_EQ(foot->uiLayer->getLocalZOrder(), 8);
    EXPECT_EQ(foot->toolLayer->getLocalZOrder(), 7);
    EXPECT_EQ(foot->footLayer->getLocalZOrder(), 2);
    EXPECT_EQ(foot->trayLayer->getLocalZOrder(), 3);
}

// Covers both the random placing of the foam and the exact frame on which the next tool wakes.
TEST_F(FootSalon, TheSoapLathersInsideTheZoneAndTheShowerIsCurrent54FramesAfterTheHit) {
    player->hands().dragTool(tool(Foot::kSoap), player->footToWorld(Vec2(158, 611)), 1, Vec2::ZERO);
    const uint64_t hit = host.frame();
    const ssize_t count = foot->foamBubbles->count();
    EXPECT_GE(count, 20);
    EXPECT_LE(count, 40);
    // Bubbles are placed at random, so the test checks bounds and not exact points. The zone spans
    // x 87 to 239 and y 521 to 701, and the distance limits are 10 and 55 with 0.1 of slack for
    // rounding.
    for (engine::Ref* item : *foot->foamBubbles) {
        const Vec2 at = static_cast<engine::Node*>(item)->getPosition();
        EXPECT_TRUE(engine::Rect(87, 521, 152, 180).containsPoint(at));
        const float r = at.distance(Vec2(158, 611));
        EXPECT_GE(r, 9.9f);
        EXPECT_LE(r, 55.1f);
    }
    // Steps to frame 53 after the hit, less any frames already spent since then. One more step
    // makes 54, or 0.9 seconds at 60 frames a second, so a shower that wakes a frame early or late
    // fails.
    host.step(53 - static_cast<int>(host.frame() - hit));
    EXPECT_FALSE(player->live(Foot::kShower));
    host.step();
    EXPECT_TRUE(player->live(Foot::kShower));
    EXPECT_TRUE(foot->toolFinished[Foot::kSoap]);
}

TEST_F(FootSalon, AShowerHeldElevenSecondsPlaysThreeTimesAndTheDropStopsThemAll) {
    player->lather();
    player->hands().pickUp(tool(Foot::kShower));
    EXPECT_EQ(tool(Foot::kShower)->getTextureName(), "foot_tool_pt_1.png");
    ASSERT_NE(foot->waterParticle, nullptr);
    EXPECT_TRUE(isNear(foot->waterParticle->getPosition(), Vec2(54, 1450)));
    EXPECT_EQ(foot->waterParticle->getLocalZOrder(), -1);
    // 660 frames make eleven seconds, long enough for the sound to be started again twice while
    // the shower stays in the hand.
    player->hands().hold(11 * 60);
    const std::vector<unsigned int> played = idsOf(engine::AudioCallKind::PlayEffect, "shower.mp3");
    EXPECT_EQ(played.size(), 3u);
    player->hands().letGo();
    // Each play has its own id, so each of the three must turn up among the stops. Stopping the
    // latest one alone would leave the first two unmatched.
    const std::vector<unsigned int> stopped = idsOf(engine::AudioCallKind::StopEffect);
    for (unsigned int id : played)
        EXPECT_NE(std::find(stopped.begin(), stopped.end(), id), stopped.end()) << id;
    EXPECT_EQ(foot->waterParticle, nullptr);
    EXPECT_FALSE(foot->toolFinished[Foot::kShower]);  // foam left: only home
}

TEST_F(FootSalon, WashingEveryBubbleFadesTheDirtAndTheDropMakesFourDropsAndTheTowelCurrent) {
    player->lather();
    // Passing false keeps the shower in the hand, so the foam and dirt can be checked before the
    // drop. Letting go is what ends the step and makes the water drops.
    player->wash(false);
    EXPECT_EQ(foot->foamBubbles->count(), 0);
    EXPECT_GT(foot->dirtSprite->getNumberOfRunningActions(), 0u);
    player->hands().letGo();
    EXPECT_TRUE(player->live(Foot::kTowel));
    // Fatal on purpose, since the loops below index four elements without a check.
    ASSERT_EQ(foot->waterDrops->count(), 4);
    const Vec2 drops[] = {{191, 592}, {132, 672}, {240, 718}, {81, 496}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isNear(element(foot->waterDrops, i)->getPosition(), drops[i])) << i;
    // After 31 frames, just over half a second, each drop is opaque and has slid down by 3. The
    // first goes from (191, 592) to (191, 589), and the tight tolerance catches a slide that has
    // not finished.
    host.step(31);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(element(foot->waterDrops, i)->getOpacity(), 255);
        EXPECT_TRUE(isNear(element(foot->waterDrops, i)->getPosition(), drops[i] + Vec2(0, -3), 0.01f));
    }
}

// The second pick-up comes only a handful of frames after the first cut, while that cut's
// follow-up could still be under way.
TEST_F(FootSalon, ScissorsPickedUpAgainRightAfterACutStillCutTheSecondPiece) {
    player->lather();
    player->wash();
    player->wipe();
    player->hands().pickUp(tool(Foot::kScissors));
    player->cutAt(0);
    EXPECT_EQ(foot->piecesCut, 1);
    // A cut piece leaves the foot for the tool layer, and its order of 100 puts it above siblings
    // with lower orders.
    EXPECT_EQ(element(foot->cutPieces, 0)->getParent(), foot->toolLayer);
    EXPECT_EQ(element(foot->cutPieces, 0)->getLocalZOrder(), 100);
    player->hands().hold(3);
    player->hands().letGo();
    host.step(3);
    player->hands().pickUp(tool(Foot::kScissors));
    // A busy flag still set from the first cut would get in the way of the second, so it has to be
    // clear as soon as the scissors are back in the hand.
    EXPECT_FALSE(foot->scissorsBusy);
    player->cutAt(1);
    EXPECT_EQ(foot->piecesCut, 2);
    player->hands().letGo();
    EXPECT_TRUE(foot->toolFinished[Foot::kScissors]);
    EXPECT_TRUE(player->live(Foot::kCream));
    // 12 frames, 0.2 seconds, are enough for the cream to slide in from x 768 to its home.
    host.step(12);
    EXPECT_TRUE(isNear(tool(Foot::kCream)->getPosition(), Vec2(102.4f, 120)));
}

// Calls the scene's move handlers directly, without touches, to put them in states that normal
// play does not reach.
TEST_F(FootSalon, UncheckedIndicesAndANullHintChangeNothing) {
    // There are five strips, so 6 is past the end whether strips are counted from 0 or from 1. The
    // prompt must then create no hint, and the two move handlers must cope with the null hint.
    foot->waxStripIndex = 6;
    foot->rubReady = false;
    foot->showPromptSp(tool(Foot::kWax));
    EXPECT_EQ(foot->currentHint, nullptr);
    foot->moveQuMaoTie(tool(Foot::kWax));
    EXPECT_EQ(tool(Foot::kWax)->getNumberOfRunningActions(), 0u);
    foot->moveQuMaoJiao(tool(Foot::kCream));
    EXPECT_EQ(tool(Foot::kCream)->getNumberOfRunningActions(), 0u);
    // A towel wipe with fewer arrows than drops, and a hangnail with no arrow.
    foot->dropsAppears();
    // One arrow against four drops: the drop at index 3 has no arrow of its own, yet wiping it
    // must still count.
    foot->hintArrows->addObject(GR_PromptSp::spriteWithFileName("common/ui_jt.png"));
    engine::Node* drop = element(foot->waterDrops, 3);
    const Vec2 wipe = foot->footBody->convertToWorldSpace(drop->getPosition());
    // Places the towel so that its working point (61, 218) lands on the drop. The bracket is the
    // offset from the tool's position to that point, and subtracting it from the target gives the
    // position. With an offset of (10, 20) and a target of (100, 100) the towel goes to (90, 80).
    // The offset is measured in world units, so this relies on an unscaled tool layer.
    tool(Foot::kTowel)
        ->setPosition(foot->toolLayer->convertToNodeSpace(wipe) -
                      (tool(Foot::kTowel)->convertToWorldSpace(Vec2(61, 218)) -
                       foot->toolLayer->convertToWorldSpace(tool(Foot::kTowel)->getPosition())));
    foot->moveTowel(tool(Foot::kTowel));
    EXPECT_EQ(foot->dropsWiped, 1);
    foot->hintArrows->removeAllObjects();
    engine::Node* hangnail = element(foot->hangnails, 2);
    // Aims 20 units in from the hangnail's left edge, taking its position as the centre. For a
    // width of 60 that is 10 left of the centre.
    const Vec2 blade = foot->footBody->convertToWorldSpace(
        hangnail->getPosition() + Vec2(20 - hangnail->getContentSize().width / 2, 0));
    // Same placing as for the towel, with the blade's working point at (17, 266).
    tool(Foot::kHangnail)
        ->setPosition(foot->toolLayer->convertToNodeSpace(blade) -
                      (tool(Foot::kHangnail)->convertToWorldSpace(Vec2(17, 266)) -
                       foot->toolLayer->convertToWorldSpace(tool(Foot::kHangnail)->getPosition())));
    foot->moveMaoCi(tool(Foot::kHangnail));
    EXPECT_EQ(foot->hangnailsRemoved, 1);
}

TEST_F(FootSalon, TheLockTapOpensTheToolTipOnTheRunningSceneOnlyOnceTheToolIsInTheWindow) {
    // The hangnail tool is still parked around x 768, so a tap at x 639 must not reach its lock.
    host.input().tap(Vec2(639, 120));
    host.step();
    EXPECT_EQ(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    // Brings the second page in directly, which avoids playing the first four tools; the tap has
    // to wait until the slide is over.
    foot->moveInTool();
    host.step(13);
    host.input().tap(salontest::centreOf(tool(Foot::kHangnail)));
    host.step();
    UI_GoToUnlockToolTipLayer* tip = host.findFirst<UI_GoToUnlockToolTipLayer>();
    ASSERT_NE(tip, nullptr);
    // The tip hangs on the running scene and not on one of the foot scene's layers, hence the
    // search through the host.
    EXPECT_EQ(tip->getParent(), host.director()->getRunningScene());
    EXPECT_EQ(tip->getLocalZOrder(), 130);
}

TEST_F(FootSalon, EveryPictureTheSceneNamesResolves) {
    std::vector<std::string> pictures = {
        "common/ui_ad.png",      "common/ui_finger.png",  "common/ui_gift.png",    "common/ui_jt.png",
        "face_tool_xmn_2.png",   "foot_body.png",         "foot_problem_yg.png",   "foot_problem_z.png",
        "foot_tool_jd_1.png",    "foot_tool_jd_2.png",    "foot_tool_pt_1.png",    "foot_tool_qmj.png",
        "foot_tool_qmt_1.png",   "foot_tool_qmt_2.png",   "foot_tool_qmt_3.png",   "foot_tool_qmt_4.png",
        "foot_tool_qmt_5.png",   "foot_tool_spd.png",     "foot_tool_xz.png",      "foot_tool_yg.png",
        "foot_tool_yg_4.png",    "foot_tool_yg_6.png",    "foot_tool_yg_8.png",    "foot_xzt_fz.png",
        "foot_xzt_fz_2.png",     "foot_xzt_jd.png",       "foot_xzt_mj.png",       "foot_xzt_pt.png",
        "foot_xzt_spd.png",      "foot_xzt_tmg.png",      "jiantou 2.png",         "leg_xzt_qmj.png",
        "ui_bg_4.jpg",           "ui_done_3.png",         "ui_done_4.png",         "ui_zz_2.png",
        "unlock/gficon.png",     "face_problem_sz_1.png", "face_problem_sz_2.png", "foot_problem_cm_1.png",
        "foot_problem_cm_2.png", "foot_problem_mc_1.png", "foot_problem_mc_2.png"};
    // The hair and cream pictures run to 6 but the redness only to 5. Strip k shows hair and cream
    // picture k + 1 and redness picture k, so the fifth strip ends on 6, 6 and 5.
    for (int n = 1; n <= 6; ++n) {
        pictures.push_back("foot_problem_m_" + std::to_string(n) + ".png");
        pictures.push_back("foot_problem_qmj_" + std::to_string(n) + ".png");
        if (n <= 5)
            pictures.push_back("foot_problem_hz_" + std::to_string(n) + ".png");
    }
    // A non-fatal check with the name attached, so a single run lists every picture that fails to
    // load.
    for (const std::string& picture : pictures)
        EXPECT_NE(host.director()->getTextureCache()->addImage(picture), nullptr) << picture;
}

TEST_F(FootSalon, TheWholeTreatmentEndsInTheResultSceneWithTheFootLayer) {
    playToHangnails();
    // The tool already has its full colour but takes no touches, because the lock badge is still
    // on it. Colour alone does not show that a tool is live.
    EXPECT_TRUE(player->tool(Foot::kHangnail)->getColor() == engine::Color3B::WHITE);
    EXPECT_FALSE(player->live(Foot::kHangnail));
    EXPECT_EQ(foot->hairSprite->getTextureName(), "foot_problem_m_6.png");
    EXPECT_EQ(foot->rednessSprite->getTextureName(), "foot_problem_hz_5.png");
    EXPECT_EQ(foot->creamSmear->getTextureName(), "foot_problem_qmj_6.png");
    EXPECT_EQ(foot->ointmentDab->getOpacity(), 0);
    openHangnailToolByGame();
    EXPECT_EQ(foot->lockBadge, nullptr);
    ASSERT_TRUE(player->live(Foot::kHangnail));
    player->removeHangnails();
    EXPECT_EQ(foot->hangnailsRemoved, 3);
    UI_CheerfulBalloon* celebration = host.findFirst<UI_CheerfulBalloon>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->getParent(), host.director()->getRunningScene());
    EXPECT_EQ(celebration->getLocalZOrder(), 160);
    // Taken before the scene changes, so that the check at the end does not have to go through
    // foot once the result scene has replaced it.
    engine::Layer* footLayer = foot->footLayer;
    ASSERT_TRUE(host.stepUntil([&] { return host.findFirst<GR_DisplayScene>() != nullptr; }, 200));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 4);
    EXPECT_TRUE(storedOnDisk("LEVEL_4_PASSED_1"));
    // One more frame makes sure the result scene stays up after the switch.
    host.step();
    EXPECT_NE(host.findFirst<GR_DisplayScene>(), nullptr);
    // Climbs to the topmost parent. Reaching the running scene proves that the very same foot
    // layer was handed over and is attached there.
    const engine::Node* root = footLayer;
    while (root->getParent())
        root = root->getParent();
    EXPECT_EQ(root, host.director()->getRunningScene());
}

namespace {

class FootSalonLocked : public foottest::FootSalonTest {
protected:
    // Set in the constructor because gtest runs SetUp after it; a change made in the test body
    // would come after the scene was built.
    FootSalonLocked() { stageOpened = false; }
};

}  // namespace

TEST_F(FootSalonLocked, WithoutTheKeyTheStageTipIsOnTheUiLayerAndTheVideoOpensTheStage) {
    UI_GoToMiniGameTipLayer* tip = host.findFirst<UI_GoToMiniGameTipLayer>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), foot->uiLayer);
    EXPECT_EQ(tip->getLocalZOrder(), 20);
    // Called directly in place of watching a video. The shared unlock state must be back at idle
    // afterwards, and the talk takes the same layer and order as the tip.
    foot->unlockStageSucceeded();
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
    GR_WelcomePeopleTalk* talk = host.findFirst<GR_WelcomePeopleTalk>();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getParent(), foot->uiLayer);
    EXPECT_EQ(talk->getLocalZOrder(), 20);
}

namespace {

class FootSalonWithoutDirt : public foottest::FootSalonTest {
protected:
    // The base version runs first, then the host is given assets that lack the dirt picture.
    void beforeLaunch() override {
        FootSalonTest::beforeLaunch();
        salontest::useAssetsWithout(host, {"foot_problem_z.png"});
    }
};

// A picture table whose foam bubble is 700 wide: no random point around the centre lies in the
// soap zone.
class FootSalonWithWideBubbles : public foottest::FootSalonTest {
protected:
    void beforeLaunch() override {
        FootSalonTest::beforeLaunch();
        const std::string root = host.useTemporaryAssetRoot();
        std::ifstream table(testsupport::TestHost::repositoryAssetRoot() + "picture-sizes.tsv");
        std::ofstream copy(root + "picture-sizes.tsv");
        std::string line;
        // Copies the size table line by line and swaps a single row. The name is the text before
        // the first tab; a line without a tab is taken whole and copied unchanged. The copy is
        // flushed when its stream goes out of scope at the end of the function.
        while (std::getline(table, line)) {
            const std::string name = line.substr(0, line.find('\t'));
            copy << (name == "face_tool_xmn_2.png" ? name + "\t700\t50\tfree\twide bubble" : line) << '\n';
        }
    }
};

class FootSalonWithoutFoot : public foottest::FootSalonTest {
protected:
    // Without the foot picture the scene cannot open, so set-up must not try; the test goes in
    // through the intro instead.
    FootSalonWithoutFoot() { openOnSetUp = false; }
    void beforeLaunch() override {
        FootSalonTest::beforeLaunch();
        salontest::useAssetsWithout(host, {"foot_body.png"});
    }
};

}  // namespace

// A null dirt sprite must not stop the step: washing normally fades the dirt, and the towel still
// has to go live.
TEST_F(FootSalonWithoutDirt, TheSceneBuildsAndTheShowerStepStillEnds) {
    EXPECT_EQ(foot->dirtSprite, nullptr);
    EXPECT_TRUE(host.logs().hasLineContaining("foot_problem_z.png"));
    player->lather();
    player->wash();
    EXPECT_TRUE(foot->toolFinished[Foot::kShower]);
    EXPECT_TRUE(player->live(Foot::kTowel));
}

TEST_F(FootSalonWithWideBubbles, TheBubblesThatCannotFitGoToTheCentreAndTheSoapStepEnds) {
    player->lather();
    ASSERT_GE(foot->foamBubbles->count(), 20);
    // Confirms that the altered table is in use; with the usual width the position check below
    // would test something else.
    EXPECT_EQ(static_cast<engine::Node*>(foot->foamBubbles->getObjectAtIndex(0))->getContentSize().width,
              700);
    for (engine::Ref* item : *foot->foamBubbles)
        EXPECT_TRUE(isNear(static_cast<engine::Node*>(item)->getPosition(), Vec2(158, 611)));
    EXPECT_TRUE(foot->toolFinished[Foot::kSoap]);
    EXPECT_TRUE(player->live(Foot::kShower));
}

TEST_F(FootSalonWithoutFoot, TheIntrosStartNamesThePictureAndTheIntroStays) {
    host.director()->replaceScene(GR_SelectLevelTipLayer::scene(4));
    host.step(60);
    engine::MenuItemImage* start = nullptr;
    // Looks for the button by its picture, then keeps the sprite whose parent is a menu item,
    // since the tap has to land on the item itself.
    for (engine::Sprite* sprite : host.findByPicture("ui_tsjm_button_3.png")) {
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent()))
            start = item;
    }
    ASSERT_NE(start, nullptr);
    host.input().tap(salontest::centreOf(start));
    host.step(60);
    // The quotes belong to the text searched for, so the log has to name the picture in quoted
    // form.
    EXPECT_TRUE(host.logs().hasLineContaining("\"foot_body.png\""));
    EXPECT_EQ(host.findFirst<GR_FootSalonScene>(), nullptr);
    EXPECT_NE(host.findFirst<GR_SelectLevelTipLayer>(), nullptr);
}
