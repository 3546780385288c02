#include <gtest/gtest.h>
#include <jni.h>

#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "game/salon/SalonTreatmentStandIn.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "sceneframework/TQBgLayer.h"

using engine::Vec2;

// The result scene as a treatment reaches it: the customer handed over from inside one of the
// treatment's callbacks, the background of the scene id, the particles, the ads, share and done.
namespace {

const Vec2 kCustomerAt(200, 300);
constexpr float kCustomerScale = 0.5f;
constexpr int kTwoSeconds = 120;

class ResultScene : public roadtest::RoadJvmTest {
protected:
    // Runs the stand-in treatment and steps to the frame in which the result scene enters.
    void finishTreatment(int sceneId) {
        launch();
        treatment = roadtest::TreatmentStandIn::create(sceneId, kCustomerAt, kCustomerScale);
        // Clears the pointer when the treatment dies, so it never dangles and a null value proves
        // that the scene was freed.
        treatment->onDestroyed = [this] { treatment = nullptr; };
        show(roadtest::TreatmentStandIn::scene(treatment));
        customer = treatment->customer;
        customer->retain();
        // Taken while the customer still stands in the treatment; the result scene must show it at
        // this same point.
        customerOnScreen = roadtest::worldAnchor(customer);
        jvm.clearRecordedCalls();
        // A failure here leaves only this helper, and enteredAt is then not set.
        ASSERT_TRUE(host.stepUntil([this] { return find<GR_DisplayScene>() != nullptr; }, 60));
        enteredAt = host.frame();
    }
    void TearDown() override {
        // Balances the retain in finishTreatment(); customer is still null if that never got so
        // far.
        if (customer)
            customer->release();
    }
    engine::MenuItemImage* shareButton() const { return buttonShowing("common/ui_share_1.png"); }
    engine::MenuItemImage* doneButton() const { return buttonShowing("common/ui_done.png"); }
    // The Java side names the writable folder, as the app does at start.
    void setWritableFolderFromJava(const std::string& folder) {
        JNIEnv* env = jvm.env();
        jclass service = env->FindClass("com/stage2d/kelvo/template/PubShareService");
        ASSERT_NE(service, nullptr);
        jmethodID set = env->GetStaticMethodID(service, "setWritablePaht", "(Ljava/lang/String;)V");
        ASSERT_NE(set, nullptr);
        jstring path = env->NewStringUTF(folder.c_str());
        env->CallStaticVoidMethod(service, set, path);
        // The exception is checked first and then cleared, so that it does not stay pending for
        // later JNI calls.
        EXPECT_FALSE(env->ExceptionCheck());
        env->ExceptionClear();
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(service);
        host.step();
    }

    roadtest::TreatmentStandIn* treatment = nullptr;
    roadtest::TreatmentCustomer* customer = nullptr;
    Vec2 customerOnScreen;
};

struct SceneId {
    const char* name;
    int id;
    // "" for the plain empty layer.
    const char* background;
    bool logged;
};

void PrintTo(const SceneId& value, std::ostream* out) {
    *out << value.name;
}

class ResultAfterTreatment : public ResultScene, public testing::WithParamInterface<SceneId> {};

TEST_P(ResultAfterTreatment, ShowsTheCustomerInPlaceOnTheBackgroundOfTheSceneIdWithItsAds) {
    finishTreatment(GetParam().id);
    EXPECT_EQ(treatment, nullptr) << "the treatment scene is gone";
    EXPECT_EQ(host.sceneStack().size(), 1u);

    engine::Scene* result = host.runningScene();
    // Children are addressed by index below: 1 is the background and 2 the layer that holds the
    // customer and the particles.
    ASSERT_GE(result->getChildrenCount(), 3u);
    engine::Node* background = result->getChildren()[1];
    if (*GetParam().background) {
        auto* layer = dynamic_cast<TQBgLayer*>(background);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getBackgroundTexture()->getName(), GetParam().background);
    } else {
        // Compares the exact type, since a cast would also accept a subclass of Layer.
        EXPECT_EQ(typeid(*background), typeid(engine::Layer));
        EXPECT_EQ(background->getChildrenCount(), 0u);
        EXPECT_TRUE(host.findAll<TQBgLayer>().empty());
    }
    // Foot, id 4, has an empty layer by design and logs nothing; ids 0 and 5 get the same layer
    // with the log line.
    EXPECT_EQ(host.logs().hasLine("GR_DisplayScene: no background for scene id " +
                                  std::to_string(GetParam().id) + "; an empty layer stands in"),
              GetParam().logged);

    // One node stands between the layer and the customer, hence the two steps up.
    EXPECT_EQ(customer->getParent()->getParent(), result->getChildren()[2]);
    EXPECT_EQ(roadtest::worldAnchor(customer), customerOnScreen);
    EXPECT_FLOAT_EQ(customer->getScale(), kCustomerScale);
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"showAD(false)", "showMCAdStickee(true, 2)"}));

    const int actionTicks = customer->actionTicks;
    const int timerTicks = customer->timerTicks;
    // Both counters must have moved before, or finding them unchanged at the end would prove
    // nothing.
    ASSERT_GT(actionTicks, 0);
    ASSERT_GT(timerTicks, 0);

    stepToSceneFrame(60);
    EXPECT_TRUE(host.findAll<engine::ParticleSystem>().empty());
    stepToSceneFrame(61);
    std::vector<engine::ParticleSystem*> particles = host.findAll<engine::ParticleSystem>();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0]->getPosition(), Vec2(320, 384));
    EXPECT_EQ(particles[0]->getLocalZOrder(), 10);
    EXPECT_EQ(particles[0]->getParent(), result->getChildren()[2]);

    // The interstitial is due at scene frame 72, which is 1.2 s; the frame before must still have
    // none.
    stepToSceneFrame(71);
    EXPECT_EQ(javaMethodCount("showADInterstritial"), 0u);
    stepToSceneFrame(72);
    EXPECT_EQ(javaCallCount("showADInterstritial()"), 1u);

    EXPECT_TRUE(
        host.stepUntil([this] { return host.findAll<engine::ParticleSystem>().empty(); }, kTwoSeconds));
    // Two more seconds show that the customer's actions and timers stay stopped and that no second
    // interstitial follows.
    host.step(kTwoSeconds);
    EXPECT_EQ(customer->actionTicks, actionTicks);
    EXPECT_EQ(customer->timerTicks, timerTicks);
    EXPECT_EQ(javaMethodCount("showADInterstritial"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SceneIds, ResultAfterTreatment,
    testing::Values(SceneId{"Leg", 1, "ui_bg_2.jpg", false}, SceneId{"Underarm", 2, "ui_bg_3.jpg", false},
                    SceneId{"Face", 3, "ui_bg_1.jpg", false}, SceneId{"Foot", 4, "", false},
                    SceneId{"None", 0, "", true}, SceneId{"Unknown", 5, "", true}),
    [](const testing::TestParamInfo<SceneId>& info) { return std::string(info.param.name); });

TEST_F(ResultScene, ShareCapturesOnlyTheCustomerAndOpensTheShareSheetOncePerForeground) {
    const std::string folder = host.folder() + "shared/";
    finishTreatment(4);
    // Set after the result scene has entered, so the share button has to use the folder known at
    // the tap.
    setWritableFolderFromJava(folder);
    const engine::Rect customerBox = roadtest::worldBox(customer->getChildren()[0]);
    jvm.clearRecordedCalls();

    engine::MenuItemImage* share = shareButton();
    tap(share);
    EXPECT_FALSE(share->isEnabled());
    EXPECT_EQ(effects(), std::vector<std::string>{"sub_button.mp3"});
    const std::string screen = folder + "screen.png";
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"showNativeShareUI(\"\", \"" + screen + "\")"});

    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(screen));
    ASSERT_EQ(picture.getWidth(), 640);
    ASSERT_EQ(picture.getHeight(), 960);
    int opaqueInside = 0;
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            // Image rows run downwards and world y upwards, and the half takes the pixel's centre:
            // row 0 of 960 becomes y 959.5.
            const Vec2 point(x + 0.5f, picture.getHeight() - y - 0.5f);
            const uint8_t alpha = picture.getPixel(x, y).a;
            if (customerBox.containsPoint(point))
                opaqueInside += alpha == 255 ? 1 : 0;
            else
                ASSERT_EQ(alpha, 0) << "at " << x << ", " << y;
        }
    }
    // Only fully opaque pixels are counted, and more than half of the box must be, so an empty
    // capture cannot pass.
    EXPECT_GT(opaqueInside, customerBox.size.width * customerBox.size.height / 2);

    tap(share);
    EXPECT_EQ(javaMethodCount("showNativeShareUI"), 1u);
    EXPECT_EQ(effects().size(), 1u);

    // The button stays disabled until the app has been in the background and come back.
    host.enterBackground();
    host.step();
    host.enterForeground();
    host.step();
    EXPECT_TRUE(share->isEnabled());
    tap(share);
    EXPECT_EQ(javaMethodCount("showNativeShareUI"), 2u);
}

TEST_F(ResultScene, ShareAndDoneInOneFrameOpenTheShareSheetOnceAndLeave) {
    finishTreatment(1);
    jvm.clearRecordedCalls();
    // Both taps are queued before the one step, so the same frame handles them.
    host.input().tap(roadtest::worldCentre(shareButton()));
    host.input().tap(roadtest::worldCentre(doneButton()));
    host.step();
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    host.step(2);
    EXPECT_EQ(javaMethodCount("showNativeShareUI"), 1u);
    EXPECT_TRUE(host.findAll<GR_DisplayScene>().empty());
}

// Done at 0.5 s, one frame before the interstitial is due, and in the very frame in which it is.
class DoneAtFrame : public ResultScene, public testing::WithParamInterface<uint64_t> {};

TEST_P(DoneAtFrame, DoneBringsTheMapHidesTheStickyAdAndNoInterstitialComes) {
    finishTreatment(1);
    // Stops one frame short, so that the tap is handled in the scene frame of the parameter.
    stepToSceneFrame(GetParam() - 1);
    jvm.clearRecordedCalls();
    engine::MenuItemImage* done = doneButton();
    const uint64_t tapFrame = enteredAt + GetParam();
    bool disabledAfterTheTap = false;
    // The button's state is read in the middle of the tap's frame, after input, because by the end
    // of it the map has replaced the scene and the button may be gone.
    host.atFrame(tapFrame, engine::FramePhase::Actions,
                 [done, &disabledAfterTheTap] { disabledAfterTheTap = !done->isEnabled(); });
    tap(done);
    ASSERT_EQ(host.frame(), tapFrame);

    EXPECT_TRUE(disabledAfterTheTap);
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"main_button.mp3"});
    // The map is built, the sticky ad is hidden after the replace call, the map enters.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"showAD(false)", "logFlurryEvent(\"GR_HallScene\")",
                                                     "showMCAdStickee(false, 2)", "showAD(false)"}));
    // Long enough to pass scene frame 72 even from the tap at 30.
    host.step(kTwoSeconds);
    EXPECT_EQ(javaMethodCount("showADInterstritial"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Taps, DoneAtFrame, testing::Values(30u, 71u, 72u),
                         [](const testing::TestParamInfo<uint64_t>& info) {
                             // Gives names such as SceneFrame71; GoogleTest allows only letters,
                             // digits and underscores here.
                             return "SceneFrame" + std::to_string(info.param);
                         });

}  // namespace
