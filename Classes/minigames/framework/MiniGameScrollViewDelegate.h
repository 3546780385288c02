#pragma once

#include "engine/base/Size.h"

namespace engine {
class MenuItem;
}

class MiniGameScrollView;

// The cell source of a MiniGameScrollView.
class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    // In points of a 320-point-wide window; the view scales it to the real window.
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    // A new autoreleased item for cell `index` (0 .. count - 1); null leaves the cell out.
    virtual engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};
