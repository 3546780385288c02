#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "sceneframework/TQIAPScene.h"

namespace engine {
class Array;
class Layer;
class MenuItemImage;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
}  // namespace engine

// The result scene: the treated customer, handed over by the treatment that finished, on a
// background chosen by the stored scene id, with a burst of particles, share (a capture of
// background and customer goes to the platform's share sheet) and done (back to the map).
//
//   // in a treatment's callback, while the treatment scene still runs:
//   shared->setSceneId(1);
//   engine::Director::getInstance()->replaceScene(GR_DisplayScene::scene(customer, nullptr, nullptr));
//
// The customer (and the cover) move into the result scene at their old window positions: their
// actions, timers and touch listeners stop for good. Share stays disabled after a tap until the
// application returns to the foreground.
class GR_DisplayScene : public TQIAPScene {
public:
    // Builds the result scene around `customer`; each argument may be null. Null (with a log
    // line) when the scene cannot be built; the caller then stays where it is.
    static engine::Scene* scene(engine::Node* customer, engine::RenderTexture* picture, engine::Node* cover);
    static GR_DisplayScene* create();
    ~GR_DisplayScene() override;

    bool init() override;

    virtual void fbSharePictureDidFailed();
    virtual void fbSharePictureDidFinish();
    virtual void fbLoginDidFailed(const std::string& error);
    virtual void fbLoginDidFinish(const std::string& userId, const std::string& name,
                                  const std::string& email, const std::string& token,
                                  const std::string& picture, double expiry);
    // Moves the background into the customer's container (at z -500) and returns the container.
    virtual engine::Node* backgroundNode(engine::Node* layer);
    virtual engine::Node* coverDoodleNode(engine::Node* layer);
    // A finished drawing replaces the customer's container; the cover goes over it.
    virtual void didDoodleFinish(engine::Node* drawing, engine::Node* cover);

    void facebookClickCallBack(engine::Ref* sender);
    void shareCapturedScreen(const std::string& path);
    void enableShareButton(engine::Ref* sender);
    void doneMenuCallBack(engine::Ref* sender);
    void particleEffect();
    void loadCB(float);

    void showStarAnimation();
    void removeStarCallFunc(engine::Node* star);
    void replayClickCallBack(engine::Ref* sender);
    void screenshotsClickCallBack(engine::Ref* sender);
    std::string getPicturePath();
    void emailClickCallBack(engine::Ref* sender);
    void clickDrawButton();
    void openzoltaClick();
    void addToScreen();

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_DisplayScene() = default;

private:
    static engine::Layer* backgroundForScene(int sceneId);
    // Takes `node` out of its parent with clean-up and into the customer's container at `z`.
    void moveIntoContainer(engine::Node* node, int z);
    void addShareButton();
    void addDoneButton();
    void addPromotionButtons();
    // Background and customer: what a capture shows.
    engine::Array* captureNodes() const;
    void addTwinklingStar();

    engine::Layer* backgroundLayer = nullptr;
    engine::Layer* customerLayer = nullptr;
    engine::Layer* doneLayer = nullptr;
    engine::Layer* topLayer = nullptr;
    engine::Layer* starLayer = nullptr;
    engine::Node* customerContainer = nullptr;
    engine::RenderTexture* capturedPicture = nullptr;
    engine::MenuItemImage* shareItem = nullptr;
    engine::MenuItemImage* doneItem = nullptr;
    engine::Node* doodleNode = nullptr;
    // Retained: the burst removes itself from the scene when it is over.
    engine::ParticleSystem* popParticles = nullptr;
    engine::Size winSize;
};
