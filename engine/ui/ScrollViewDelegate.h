#pragma once

namespace engine {

class ScrollView;

// Told about a scroll view's changes. Override what you need.
//
// Ownership: the scroll view does not retain its delegate; a delegate that dies first clears
// itself from the view.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset: set by code, moved by the finger, decelerating
    // or bouncing back.
    virtual void scrollViewDidScroll(ScrollView*) {}
    // Never called: the view does not zoom.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

}  // namespace engine
