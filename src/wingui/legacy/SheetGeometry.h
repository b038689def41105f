#pragma once
// Where the legacy spreadsheet's parts lie in its window: the cell area, the visible rows and
// columns, cell rectangles, the hit test, the scroll ranges and positions, the in-place editor and
// the scroll bars. Qt-free; the window asks it and paints accordingly.
class LegacySheet;

struct SheetRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const SheetRect&) const = default;
};

struct SheetVisibleRange {
  int firstRow = 0, firstColumn = 0;
  int lastRow = -1, lastColumn = -1;          // last partly visible
  int lastFullRow = -1, lastFullColumn = -1;  // last fully visible
  SheetRect area;                             // the cells' area
};

enum SheetScrollCode { SCROLL_LINE_UP, SCROLL_LINE_DOWN, SCROLL_PAGE_UP, SCROLL_PAGE_DOWN, SCROLL_TRACK, SCROLL_POSITION };

class SheetGeometry {
 public:
  static constexpr int kScrollBarSize = 15;

  explicit SheetGeometry(LegacySheet& sheet) : m_sheet(sheet) {}
  void SetClientSize(int width, int height) { m_width = width, m_height = height; }

  SheetVisibleRange Layout() const;
  bool IsCellVisible(int row, int column, bool partly) const;
  // Clipped to the cell area.
  SheetRect CellRect(int row, int column) const;
  // False for a point outside the visible cells.
  bool CellAtPoint(int x, int y, int& row, int& column) const;
  // The in-place editor over a cell: its text then stands where the cell's text is drawn.
  SheetRect EditorRect(int row, int column) const;
  // The band the title is centred in, above the column headers; empty without a title.
  SheetRect TitleRect() const;
  SheetRect VerticalBarRect() const;
  SheetRect HorizontalBarRect() const;

  // A direction whose rows (columns) do not all fit is set up with its range; one that fits is not,
  // and gets the range 0..0. Positions go back to 0.
  void UpdateScrollBars();
  // Scrolls (setting a direction up when needed) until the cell is fully visible; true when moved.
  bool MakeCellVisible(int row, int column);
  // A scroll-bar notification; true when the code was handled (the area must be redrawn).
  bool Scroll(bool vertical, SheetScrollCode code, int position);

  int VerticalPosition() const { return m_vPos; }
  int HorizontalPosition() const { return m_hPos; }
  int VerticalMaximum() const { return m_vMax; }
  int HorizontalMaximum() const { return m_hMax; }

 private:
  SheetVisibleRange layoutAt(int vPos, int hPos) const;
  int scrollMaximum(bool vertical);

  LegacySheet& m_sheet;
  int m_width = 0, m_height = 0;
  int m_vPos = 0, m_hPos = 0, m_vMax = 0, m_hMax = 0;
};
