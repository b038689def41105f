/*
 * Counts the whole default cells that fit, then widens them to share the leftover pixels.
 */
#include "wingui/legacy/SheetMetrics.h"

SheetCellMetrics wnSheetCellMetrics(int clientWidth, int clientHeight, int xWidth, int menuHeight) {
  SheetCellMetrics m;
  const int width = clientWidth - 12;
  const int height = clientHeight - 12;
  const int columnPitch = 10 * xWidth;
  const int rowPitch = menuHeight * 3 / 2;
  // Leaves all zeros and keeps the divisions below from a zero pitch.
  if (width <= 0 || height <= 0 || columnPitch <= 0 || rowPitch <= 0) return m;
  m.columns = width / columnPitch;
  m.rows = height / rowPitch;
  // Width 418 with pitch 80 gives 5 columns of 83.
  if (m.columns > 0) m.columnWidth = width / m.columns;
  if (m.rows > 0) m.rowHeight = height / m.rows;
  m.tenth = m.columnWidth / 10;
  return m;
}
