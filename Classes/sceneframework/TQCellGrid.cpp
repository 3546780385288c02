/*
 * Derives row counts and row lengths from two numbers the constructor clamps, so no division by
 * zero arises.
 */
#include "sceneframework/TQCellGrid.h"

#include <algorithm>

TQCellGrid::TQCellGrid(int count, int perRow) : count(std::max(count, 0)), perRow(std::max(perRow, 1)) {}

int TQCellGrid::rows() const {
    // Rounds up: 9 cells, 2 to a row, give (9 + 1) / 2 = 5 rows.
    return (count + perRow - 1) / perRow;
}

int TQCellGrid::cellsInRow(int row) const {
    if (row < rows() - 1)
        return perRow;
    return count % perRow == 0 ? perRow : count % perRow;
}
