#pragma once
// A regular grid of near-square cells over the extents of a point set, padded by a margin, that
// turns a point into the number of its cell for quick lookups of nearby points.

class ERegularBucketGrid {
 public:
  // The grid over the box's x and y extents widened by margin (a fraction of each extent) on every
  // side; the shorter side gets cellCount cells and the longer as many as keep cells near square.
  // A side of zero length gets one cell.
  ERegularBucketGrid(const double minCorner[3], const double maxCorner[3], int cellCount, double margin);

  // The 1-based cell number (row by row from the lower left), -1 outside the grid.
  int CellIndexOf(double x, double y) const;

  int NumColumns() const { return m_columns; }
  int NumRows() const { return m_rows; }

 private:
  double m_originX = 0, m_originY = 0, m_width = 0, m_height = 0, m_cellWidth = 0, m_cellHeight = 0;
  int m_columns = 1, m_rows = 1;
};
