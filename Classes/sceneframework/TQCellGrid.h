#pragma once

// The rows of a grid of `count` cells, `perRow` to a row, filled from the top row down and
// from the left; the last row holds what is left over.
//
//   TQCellGrid grid(9, 2);   // 5 rows; the last holds one cell
//   for (int row = 0; row < grid.rows(); ++row)
//       for (int column = 0; column < grid.cellsInRow(row); ++column) place(grid.indexOf(row, column));
class TQCellGrid {
public:
    // A count below 0 is taken as 0, a row width below 1 as 1.
    TQCellGrid(int count, int perRow);

    int rows() const;
    int cellsInRow(int row) const;
    int indexOf(int row, int column) const { return row * perRow + column; }

private:
    int count;
    int perRow;
};
