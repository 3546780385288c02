#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/RefFactory.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class Array;
class SdlRenderer;
class Texture2D;

// A picture drawn from nodes: width × height pixels, one per point whatever the content scale,
// fully transparent at first. Drawing adds to what it holds; nothing clears it. As a node it
// shows the picture centred on its position.
//
//   RenderTexture* shot = RenderTexture::create(winSize.width, winSize.height);  // 640 × 1137
//   shot->begin();
//   shot->visitNode(scene);          // as on screen: world transforms, subtree, clipping
//   shot->end();
//   shot->saveToFile("share.png", [](RenderTexture*, const std::string& path) { share(path); });
//
// It draws through the director's renderer, or through a software renderer of its own
// between begin() and end() when the director has none (logic-only runs).
//
// Ownership: a node, autoreleased by create(). A pending save retains it until its write at
// the end of the frame. Visited nodes need only live through visitNode().
class RenderTexture : public Node {
public:
    using SaveCompletion = std::function<void(RenderTexture* target, const std::string& fullPath)>;
    using SaveFailure = std::function<void(RenderTexture* target, const std::string& fullPath)>;

    // Null (and a log line) for a size under one pixel.
    static RenderTexture* create(int width, int height);
    virtual bool initWithSize(int width, int height);
    ~RenderTexture() override;

    // visitNode() calls between begin() and end() draw into the picture.
    void begin();
    // `node` and its subtree as drawn on screen; a null or hidden node draws nothing.
    void visitNode(Node* node);
    void end();
    // begin(), every node of `nodes` in order, end(); null or empty draws nothing.
    void renderNodes(Array* nodes);

    // Writes the picture as a PNG named `fileName` in the writable folder at the end of this
    // frame, then runs `completion` with the full path. A failed write logs and runs only
    // `failure`, if one is given, so a caller holding the target can still let go of it.
    void saveToFile(const std::string& fileName, SaveCompletion completion, SaveFailure failure = nullptr);

    int getPixelsWide() const { return image_.getWidth(); }
    int getPixelsHigh() const { return image_.getHeight(); }
    // The picture, first row on top.
    const Image& getImage() const { return image_; }
    // The picture as a texture, remade after each end(); owned by this node.
    Texture2D* getTexture();

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    RenderTexture();

private:
    bool isDrawing() const { return drawingRenderer_ != nullptr; }
    void writeFile(const std::string& fullPath, const SaveCompletion& completion, const SaveFailure& failure);
    void dropTexture();

    Image image_;
    Renderer* drawingRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> ownRenderer_;
    Texture2D* texture_ = nullptr;
};

}  // namespace engine
