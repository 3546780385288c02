/*
 * Shows four pictures in turn on one reused node, then starts the game. init sets up the first,
 * runStep animates it for a second and calls the next callback, and showStep changes the picture
 * and calls runStep again. The chain is driven by the node's actions alone, with no timer or
 * counter kept in the layer. Its last link tells the delegate and removes the layer.
 */
#include "minigames/framework/MiniGameCountDownLayer.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "minigames/framework/MiniGameCountDownFinishedDelegate.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr const char* kNumberSound = "Common_countdown.mp3";
constexpr const char* kGoSound = "Common_countdown_go.mp3";
constexpr float kStepTime = 1.0f;
constexpr float kStartScale = 0.5f;
constexpr float kEndScale = 1.5f;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

void playSound(const char* sound) {
    engine::AudioEngine::getInstance()->playEffect(sound);
}

}  // namespace

MiniGameCountDownLayer* MiniGameCountDownLayer::create() {
    return engine::createAutoreleased<MiniGameCountDownLayer>();
}

engine::Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* d) {
    MiniGameCountDownLayer* layer = create();
    if (!layer) {
        engine::log("MiniGameCountDownLayer: the count-down could not be made");
        return nullptr;
    }
    // The chain has already been set up by init inside create(), but the delegate is first read in
    // actionEndCallback, so setting it here is early enough. With a null delegate the count runs
    // and simply closes.
    layer->setDelegate(d);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1);
    return scene;
}

bool MiniGameCountDownLayer::init() {
    KMAD::showAD(true);
    if (!engine::Layer::init())
        return false;
    backdrop = MiniGameUtil::addBackdrop(this);
    const engine::Vec2 centre(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    // Without its picture the count-down still keeps its time on an empty node, so play starts.
    engine::Node* number = MiniGameUtil::addPicture(backdrop, common("daojishi_3.png"), centre);
    if (!number) {
        number = engine::Node::create();
        number->setPosition(centre);
        // addPicture hangs its picture on the backdrop, but this substitute has to be added by
        // hand: outside the scene its actions would not run and play would never start.
        backdrop->addChild(number);
    }
    number->setScale(kStartScale);
    runStep(number, node_call_selector(MiniGameCountDownLayer::action3Callback));
    playSound(kNumberSound);
    return true;
}

void MiniGameCountDownLayer::runStep(engine::Node* number, engine::NodeCallSelector next) {
    // Spawn grows and fades the node at the same time, so a step lasts one second, not two. The
    // callback follows in the sequence, after both are done, and receives the node as its sender,
    // which lets the next step reuse it.
    number->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kStepTime, kEndScale),
                                                       engine::FadeOut::create(kStepTime), nullptr),
                                 engine::CallFuncWithNode::create(this, next), nullptr));
}

void MiniGameCountDownLayer::showStep(engine::Node* number, const char* picture, const char* sound,
                                      engine::NodeCallSelector next) {
    // Every later picture is cut at the first one's size.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(number)) {
        const std::string path = common(picture);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(path);
        if (texture) {
            const engine::Size& size = sprite->getContentSize();
            // If the first picture is 200 wide and this texture 300, only the texture's first 200
            // columns are shown. The sprite's size stays the same, so the later steps are cut
            // alike.
            sprite->setSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
        } else {
            // The sprite keeps its previous picture and the step still runs, so the count keeps
            // its full length.
            engine::log("MiniGameCountDownLayer: the picture \"%s\" cannot be loaded; left out",
                        path.c_str());
        }
    }
    // The step before left the node at scale 1.5 and opacity 0; without both resets the new
    // picture would start too large and stay invisible.
    number->setScale(kStartScale);
    number->setOpacity(255);
    playSound(sound);
    runStep(number, next);
}

// Each callback is named after the number that has just faded, not the one it shows: this one runs
// when 3 is gone and brings up 2.
void MiniGameCountDownLayer::action3Callback(engine::Node* sender) {
    showStep(sender, "daojishi_2.png", kNumberSound,
             node_call_selector(MiniGameCountDownLayer::action2Callback));
}

void MiniGameCountDownLayer::action2Callback(engine::Node* sender) {
    showStep(sender, "daojishi_1.png", kNumberSound,
             node_call_selector(MiniGameCountDownLayer::action1Callback));
}

void MiniGameCountDownLayer::action1Callback(engine::Node* sender) {
    showStep(sender, "GO.png", kGoSound, node_call_selector(MiniGameCountDownLayer::actionEndCallback));
}

void MiniGameCountDownLayer::actionEndCallback(engine::Node*) {
    // Told before close(), which may release this layer; the delegate member could not be read
    // afterwards.
    if (delegate)
        delegate->goStart();
    close();
}

void MiniGameCountDownLayer::close() {
    // Cleanup also stops the running actions, so a call in the middle of the count drops the
    // remaining steps and goStart is not reached.
    removeFromParentAndCleanup(true);
}

std::string MiniGameCountDownLayer::getDescription() const {
    return "MiniGameCountDownLayer";
}
