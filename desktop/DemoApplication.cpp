/*
 * Prepares the director's view, scales and frame interval, then starts DemoScene, and pauses or
 * resumes the animation with the application.
 */
#include "DemoApplication.h"

#include "DemoScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Node.h"

bool DemoApplication::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    // A view set beforehand is kept, along with its frame size.
    if (!director->getOpenGLView())
        director->setOpenGLView(engine::GLView::create("salon"));
    engine::GLView* view = director->getOpenGLView();
    const engine::Size& frame = view->getFrameSize();
    // A 720 × 1440 frame gives 640 × 1280 points. The design has the frame's own proportions, so
    // ShowAll leaves no bars.
    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_WIDTH * frame.height / frame.width,
                                  engine::ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(0.5f);
    director->setAnimationInterval(1.0 / 60.0);
    director->setNotificationNode(engine::Node::create());
    // Created after the design size is set, because the scene places its pictures from its size
    // while it is being created.
    DemoScene* scene = DemoScene::create();
    if (!scene) {
        engine::log("demo: the demo scene's pictures are missing from the asset folder");
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::log("demo: entered the background");
    engine::Director::getInstance()->stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::log("demo: back in the foreground");
    engine::Director::getInstance()->startAnimation();
}
