#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class ResolutionPolicy { ShowAll };

// The view: a frame in pixels (the window, or an off-screen surface headless) showing the
// design area whole. The director retains the view it is given.
class GLView : public Ref {
public:
    // A view at the default frame size, which the host sets before launch.
    static GLView* create(const std::string& title);
    static GLView* createWithFrameSize(const std::string& title, const Size& frameSize);
    static void setDefaultFrameSize(const Size& frameSize);
    static Size getDefaultFrameSize();

    const std::string& getTitle() const { return title_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(const Size& frameSize);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    // min(frameW / designW, frameH / designH).
    float getScale() const;
    // Lower-left offset of the viewport inside the frame, in pixels.
    Vec2 getViewportOffset() const;
    // Frame pixel (y down) to view point (design units, y down).
    Vec2 frameToView(const Vec2& framePixel) const;
    Vec2 viewToFrame(const Vec2& viewPoint) const;

protected:
    GLView() = default;

private:
    std::string title_;
    Size frameSize_;
    Size designSize_;
};

}  // namespace engine
