/*
 * Works out on demand where the sheet's parts lie, from the client size, the header sizes and the
 * two scroll positions. Only positions and ranges are kept here; whether a direction scrolls is a
 * flag in the sheet itself. Layout gives the cell area and visible range, on which the rectangles,
 * the hit test and the scrolling into view are built. UpdateScrollBars sets the flags and ranges,
 * so it has to run again after the client size, the cell counts or sizes change, before Scroll
 * clamps to them.
 */
#include "wingui/legacy/SheetGeometry.h"

#include <algorithm>

#include "wingui/legacy/LegacySheet.h"

namespace {

constexpr int kBorder = 6;
// Gap between the cell area and the headers, the bars or the border, on all four sides.
constexpr int kInset = 3;

// From the first index, adds sizes while the running end is before the limit: the last index
// reached and the last one that ended inside.
void walk(int first, int count, int start, int limit, auto size, int& last, int& lastFull) {
  int end = start;
  int i = first;
  while (end < limit && i < count) end += size(i++);
  // When nothing fits or first is past the end, last is first - 1, so loops up to it do not run.
  last = i - 1;
  // Sizes of 20 from 0 with limit 50 stop at 60: last is 2, last full 1. With limit 60 both are 2.
  lastFull = end <= limit ? last : last - 1;
}

}  // namespace

SheetVisibleRange SheetGeometry::layoutAt(int vPos, int hPos) const {
  SheetVisibleRange v;
  const unsigned flags = m_sheet.flags();
  SheetRect& a = v.area;
  a = {kBorder, kBorder, m_width - kBorder, m_height - kBorder};
  // Each bar takes its thickness from the other direction: the horizontal one costs height, the
  // vertical one width.
  if (flags & SHEET_HSCROLL) a.bottom -= kScrollBarSize;
  if (flags & SHEET_VSCROLL) a.right -= kScrollBarSize;
  // Index -1 is the header strip itself: the height of the column labels here, the width of the
  // row labels below.
  a.top += m_sheet.TitleHeight() + m_sheet.RowHeader(-1).size + kInset;
  a.left += m_sheet.ColumnHeader(-1).size + kInset;
  a.right -= kInset;
  a.bottom -= kInset;
  // Without its flag a direction starts at 0 whatever position is passed, so scrollMaximum needs
  // the flag set first.
  v.firstRow = (flags & SHEET_VSCROLL) ? vPos : 0;
  v.firstColumn = (flags & SHEET_HSCROLL) ? hPos : 0;
  walk(v.firstRow, m_sheet.Rows(), a.top, a.bottom, [&](int r) { return m_sheet.RowHeader(r).size; }, v.lastRow,
       v.lastFullRow);
  walk(v.firstColumn, m_sheet.Columns(), a.left, a.right, [&](int c) { return m_sheet.ColumnHeader(c).size; },
       v.lastColumn, v.lastFullColumn);
  return v;
}

SheetVisibleRange SheetGeometry::Layout() const { return layoutAt(m_vPos, m_hPos); }

bool SheetGeometry::IsCellVisible(int row, int column, bool partly) const {
  const SheetVisibleRange v = Layout();
  const int lastRow = partly ? v.lastRow : v.lastFullRow;
  const int lastColumn = partly ? v.lastColumn : v.lastFullColumn;
  return row >= v.firstRow && row <= lastRow && column >= v.firstColumn && column <= lastColumn;
}

SheetRect SheetGeometry::CellRect(int row, int column) const {
  // Sizes are summed from the first visible cell, so a cell scrolled off before it lands on the
  // area's edge; the result holds only for visible cells.
  const SheetVisibleRange v = Layout();
  SheetRect r{v.area.left, v.area.top, 0, 0};
  for (int c = v.firstColumn; c < column; ++c) r.left += m_sheet.ColumnHeader(c).size;
  for (int i = v.firstRow; i < row; ++i) r.top += m_sheet.RowHeader(i).size;
  r.right = std::min(r.left + m_sheet.ColumnHeader(column).size, v.area.right);
  r.bottom = std::min(r.top + m_sheet.RowHeader(row).size, v.area.bottom);
  return r;
}

bool SheetGeometry::CellAtPoint(int x, int y, int& row, int& column) const {
  const SheetVisibleRange v = Layout();
  if (x < v.area.left || y < v.area.top || x >= v.area.right || y >= v.area.bottom) return false;
  // A shared edge belongs to the next cell: with the area's top at 30 and rows of 20, y 49 is row
  // 0 and y 50 row 1.
  int r = v.firstRow, bottom = v.area.top;
  while (r <= v.lastRow && y >= (bottom += m_sheet.RowHeader(r).size)) ++r;
  int c = v.firstColumn, right = v.area.left;
  while (c <= v.lastColumn && x >= (right += m_sheet.ColumnHeader(c).size)) ++c;
  // The point is in the cell area but beyond the last row or column; the outputs stay untouched.
  if (r > v.lastRow || c > v.lastColumn) return false;
  row = r;
  column = c;
  return true;
}

SheetRect SheetGeometry::EditorRect(int row, int column) const {
  const SheetRect cell = CellRect(row, column);
  // A cell of 100, 50, 180, 70 gives an editor of 109, 56, 178, 69.
  return {cell.left + 7 + 2, cell.top + 4 + 2, cell.right - 2, cell.bottom + 1 - 2};
}

SheetRect SheetGeometry::TitleRect() const {
  if (m_sheet.TitleHeight() <= 0) return {};
  return {kBorder, kBorder, m_width - kBorder, kBorder + m_sheet.TitleHeight()};
}

SheetRect SheetGeometry::VerticalBarRect() const {
  const unsigned flags = m_sheet.flags();
  if (!(flags & SHEET_VSCROLL)) return {};
  const int top = kBorder + m_sheet.TitleHeight() + m_sheet.RowHeader(-1).size;
  // With both bars shown each stops short of the corner where they would overlap.
  const int bottom = m_height - kBorder - ((flags & SHEET_HSCROLL) ? kScrollBarSize : 0);
  return {m_width - kBorder - kScrollBarSize, top, m_width - kBorder, bottom};
}

SheetRect SheetGeometry::HorizontalBarRect() const {
  const unsigned flags = m_sheet.flags();
  if (!(flags & SHEET_HSCROLL)) return {};
  const int left = kBorder + m_sheet.ColumnHeader(-1).size;
  const int right = m_width - kBorder - ((flags & SHEET_VSCROLL) ? kScrollBarSize : 0);
  return {left, m_height - kBorder - kScrollBarSize, right, m_height - kBorder};
}

// The smallest position from which the last row (column) is fully visible.
int SheetGeometry::scrollMaximum(bool vertical) {
  // Sizes may differ, so each position is tried in turn. Ten rows of 20 in an area 100 high give
  // 5, which shows rows 5 to 9.
  const int count = vertical ? m_sheet.Rows() : m_sheet.Columns();
  for (int p = 0; p < count; ++p) {
    const SheetVisibleRange v = vertical ? layoutAt(p, 0) : layoutAt(0, p);
    if ((vertical ? v.lastFullRow : v.lastFullColumn) >= count - 1) return p;
  }
  // The last one is larger than the area and never fits; it can still be scrolled to the start.
  return std::max(count - 1, 0);
}

void SheetGeometry::UpdateScrollBars() {
  m_vPos = m_hPos = m_vMax = m_hMax = 0;
  // Measuring starts without bars, so one that is no longer needed disappears.
  m_sheet.SetFlag(SHEET_VSCROLL | SHEET_HSCROLL, false);
  // A bar takes room from the other direction, so settle both (at most twice round).
  for (int pass = 0; pass < 2; ++pass) {
    const SheetVisibleRange v = layoutAt(0, 0);
    if (v.lastFullRow < m_sheet.Rows() - 1) m_sheet.SetFlag(SHEET_VSCROLL, true);
    if (v.lastFullColumn < m_sheet.Columns() - 1) m_sheet.SetFlag(SHEET_HSCROLL, true);
  }
  // The ranges wait until both flags are settled, since either bar changes how much the other
  // direction shows.
  if (m_sheet.flags() & SHEET_VSCROLL) m_vMax = scrollMaximum(true);
  if (m_sheet.flags() & SHEET_HSCROLL) m_hMax = scrollMaximum(false);
}

bool SheetGeometry::MakeCellVisible(int row, int column) {
  bool moved = false;
  // The limit ends the loop for a cell larger than the area, which never becomes fully visible.
  for (int guard = 0; guard < 8 && !IsCellVisible(row, column, false); ++guard) {
    const SheetVisibleRange v = Layout();
    const bool rowOut = row < v.firstRow || row > v.lastFullRow;
    const bool columnOut = column < v.firstColumn || column > v.lastFullColumn;
    if ((rowOut && !(m_sheet.flags() & SHEET_VSCROLL)) || (columnOut && !(m_sheet.flags() & SHEET_HSCROLL))) {
      // This also resets both positions to 0, so the range is measured anew on the next round.
      UpdateScrollBars();
      continue;
    }
    // Backwards the row becomes the first; forwards the position moves by the rows missing. From
    // position 0 with last full row 4, row 7 gives 3. Unequal heights may need another round.
    if (rowOut) m_vPos = std::clamp(row < v.firstRow ? row : m_vPos + (row - v.lastFullRow), 0, m_vMax);
    if (columnOut)
      m_hPos = std::clamp(column < v.firstColumn ? column : m_hPos + (column - v.lastFullColumn), 0, m_hMax);
    moved = true;
  }
  return moved;
}

bool SheetGeometry::Scroll(bool vertical, SheetScrollCode code, int position) {
  int& pos = vertical ? m_vPos : m_hPos;
  const int maximum = vertical ? m_vMax : m_hMax;
  switch (code) {
    case SCROLL_LINE_UP: pos -= 1; break;
    case SCROLL_LINE_DOWN: pos += 1; break;
    case SCROLL_PAGE_UP: pos -= 10; break;
    case SCROLL_PAGE_DOWN: pos += 10; break;
    case SCROLL_TRACK:
    case SCROLL_POSITION: pos = position; break;
    default: return false;
  }
  // A page is a fixed 10 steps, so from 12 with maximum 17 a page down ends at 17.
  pos = std::clamp(pos, 0, maximum);
  return true;
}
