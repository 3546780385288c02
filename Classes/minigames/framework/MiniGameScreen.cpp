/*
 * Assembles a page's scene and keeps its top bar alive until that scene has it. initScreen()
 * creates and retains the bar, which has no parent yet. sceneWith() adds background, page and bar
 * in turn, then gives up the page's own reference.
 */
#include "minigames/framework/MiniGameScreen.h"

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layer.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr int kScreenZOrder = 1;
constexpr int kTopBarZOrder = 4;

}  // namespace

MiniGameScreen::~MiniGameScreen() {
    releaseTopBar();
}

void MiniGameScreen::releaseTopBar() {
    // The flag makes the release happen once: after sceneWith() has let go, the destructor finds
    // nothing held, and a page whose base init failed never held a bar.
    if (holdsTopBar)
        topBarLayer->release();
    holdsTopBar = false;
}

bool MiniGameScreen::initScreen() {
    KMAD::showAD(false);
    if (!MiniGameBaseLayer::init())
        return false;
    designSize = kMiniGameSizeDevice;
    topBarLayer = engine::Layer::create();
    topBarLayer->retain();
    holdsTopBar = true;
    MiniGameUtil::scaleLayerToMiddleTop(topBarLayer, designSize);
    return true;
}

engine::Scene* MiniGameScreen::sceneWith(const std::string& background, MiniGameScreen* screen,
                                         const char* failureLine) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* layer = MiniGameBgLayer::layerWithFile(background.c_str()))
        scene->addChild(layer, 0);
    if (!screen) {
        engine::log("%s", failureLine);
        return nullptr;
    }
    scene->addChild(screen, kScreenZOrder);
    screen->layOutInScene();
    scene->addChild(screen->topBarLayer, kTopBarZOrder);
    screen->releaseTopBar();
    return scene;
}
