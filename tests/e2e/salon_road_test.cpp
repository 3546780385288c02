#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/salon/RoadTestSupport.h"
#include "runner_process.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_StartScene.h"
#include "treatments/GR_LegScene.h"

using engine::Vec2;

// The salon road walked as a player does, by taps on what the screen shows: title, stage
// map, the first stage's intro and the leg treatment.
namespace {

using SalonRoad = roadtest::RoadTest;

TEST_F(SalonRoad, FromTheTitleToTheFirstStagesTreatment) {
    launch(engine::Size(720, 1280));
    ASSERT_NE(find<GR_StartScene>(), nullptr);
    host.step(60);

    tapButton("ui_start_1.png");
    ASSERT_NE(find<GR_HallScene>(), nullptr);
    tapButton("body1_xuanguan1.png");
    ASSERT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    ASSERT_NE(spriteShowing("ui_smwz_1.png"), nullptr);

    tapButton("ui_tsjm_button_3.png");
    ASSERT_TRUE(host.stepUntil([this] { return find<GR_LegScene>() != nullptr; }, 60));
    EXPECT_EQ(host.logs().countLines("GR_LegScene::scene()"), 1u);

    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(host.sceneStack().front(), host.runningScene());
    EXPECT_EQ(host.findAll<GR_LegScene>().size(), 1u);
    EXPECT_EQ(find<GR_SelectLevelTipLayer>(), nullptr);
    // The title's start and the intro's; the leg scene plays nothing as it opens.
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.mp3", "sub_button.mp3"}));
    EXPECT_TRUE(roadtest::failedPictures().empty());
}

TEST(SalonRoadRunner, TheHeadlessRunnerDrawsTheTitleWithoutErrors) {
    RunnerProcess salon;
    ASSERT_EQ(salon.run({"--headless", "--frame", "640x960", "--frames", "120", "--screenshot", "title.png",
                         "--no-jvm"}),
              0)
        << salon.errors();
    EXPECT_EQ(salon.errors().find("failed to load picture"), std::string::npos) << salon.errors();
    EXPECT_EQ(salon.errors().find("refused"), std::string::npos) << salon.errors();

    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(salon.folder() + "title.png"));
    ASSERT_EQ(shot.getWidth(), 640);
    ASSERT_EQ(shot.getHeight(), 960);
    // The grown title stands over the background, which shows alone lower down; rows count
    // from the top.
    const engine::Color4B title = shot.getPixel(320, 960 - 780);
    const engine::Color4B background = shot.getPixel(320, 960 - 250);
    EXPECT_FALSE(title.r == background.r && title.g == background.g && title.b == background.b);
}

}  // namespace
