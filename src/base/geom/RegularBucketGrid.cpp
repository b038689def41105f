#include "base/geom/RegularBucketGrid.h"

#include <algorithm>
#include <cmath>

ERegularBucketGrid::ERegularBucketGrid(const double minCorner[3], const double maxCorner[3], int cellCount,
                                       double margin) {
  const double w = std::fabs(maxCorner[0] - minCorner[0]), h = std::fabs(maxCorner[1] - minCorner[1]);
  m_originX = minCorner[0] - margin * w;
  m_originY = minCorner[1] - margin * h;
  m_width = w * (1 + 2 * margin);
  m_height = h * (1 + 2 * margin);
  const int count = std::max(cellCount, 1);
  // A flat side has no ratio to scale by: it gets one cell, the other side the count.
  if (m_width <= 0 || m_height <= 0) {
    m_columns = m_width > 0 ? count : 1;
    m_rows = m_height > 0 ? count : 1;
  } else if (m_width > m_height) {
    m_rows = count;
    m_columns = std::max(1, static_cast<int>(count * (w / h)));
  } else {
    m_columns = count;
    m_rows = std::max(1, static_cast<int>(count * (h / w)));
  }
  m_cellWidth = m_width / m_columns;
  m_cellHeight = m_height / m_rows;
}

int ERegularBucketGrid::CellIndexOf(double x, double y) const {
  if (x < m_originX || x > m_originX + m_width || y < m_originY || y > m_originY + m_height) return -1;
  // The far edges belong to the last cells; a flat side is all one cell.
  const int row = m_cellHeight > 0 ? std::min(m_rows - 1, static_cast<int>((y - m_originY) / m_cellHeight)) : 0;
  const int column =
      m_cellWidth > 0 ? std::min(m_columns - 1, static_cast<int>((x - m_originX) / m_cellWidth)) : 0;
  return row * m_columns + column + 1;
}
