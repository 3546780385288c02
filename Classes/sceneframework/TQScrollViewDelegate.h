#pragma once

#include "engine/base/Size.h"

namespace engine {
class MenuItem;
}

class TQScrollView;

// Supplies the cells of the pop-up grid and hears when the user closes it.
class TQScrollViewDelegate {
public:
    virtual ~TQScrollViewDelegate() = default;

    virtual int numberOfCellInScrollView(TQScrollView* view) = 0;
    virtual int numberOfCellInARow(TQScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(TQScrollView* view) = 0;
    // A new item without a parent; the grid's menu takes it.
    virtual engine::MenuItem* itemInScrollViewAtIndex(TQScrollView* view, int index) = 0;
    virtual void scrollViewDidClose() = 0;
};
