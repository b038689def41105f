#pragma once
// One cell of the kit's grid: text, state bits, colours and the hooks through which a cell kind
// decides how it is parsed, which editor opens on it and what a click on it does. Qt-free, so that
// every cell rule runs in a headless test; the grid widget asks the cell and carries out the answer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum GridCellState : unsigned {
  CELL_FOCUSED = 0x01,
  CELL_SELECTED = 0x02,
  CELL_READONLY = 0x08,  // the grid never opens its text editor; the cell's own picker still may
  CELL_FIXED = 0x10,
  CELL_FIXED_ROW = 0x20,
  CELL_FIXED_COLUMN = 0x40,
  CELL_MODIFIED = 0x80,
  CELL_DISABLED = 0x100,  // not editable, skipped by paste, drawn on the button face
};

// Notification codes the grid sends its owner with a row and a column.
enum GridNotifyCode {
  GRID_BEGIN_EDIT = -105,  // a negative answer vetoes the edit
  GRID_END_EDIT = -106,    // a negative answer restores the old text
  GRID_BEGIN_CLEAR = -135,
  GRID_END_CLEAR = -136,
  GRID_CELL_CHANGED = 1079,  // a cell's own editor or button changed its value
};

// The starting key of an edit that the mouse began.
constexpr int GRID_KEY_MOUSE = 1;

// Colours as 0x00BBGGRR; GRID_DEFAULT_COLOR leaves the grid's own colour.
using GridColor = std::uint32_t;
constexpr GridColor GRID_DEFAULT_COLOR = 0xFF000000u;
constexpr GridColor gridRgb(int r, int g, int b) {
  return GridColor(r & 0xFF) | GridColor(g & 0xFF) << 8 | GridColor(b & 0xFF) << 16;
}
constexpr GridColor GRID_BLACK = gridRgb(0, 0, 0);
constexpr GridColor GRID_BLUE = gridRgb(0, 0, 255);

struct GridRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The system sizes the drop and "..." buttons follow (vertical scroll-bar width, horizontal
// scroll-bar height).
struct GridButtonMetrics {
  int scrollBarWidth = 16;
  int scrollBarHeight = 16;
  // Button width for a rectangle w wide: the scroll-bar width when it fits, else w - 1.
  int buttonWidth(int w) const { return scrollBarWidth <= w ? scrollBarWidth : w - 1; }
  int buttonHeight(int h) const { return scrollBarHeight <= h ? scrollBarHeight : h - 1; }
};

struct GridExtent {
  int width = 0, height = 0;
};

// The extent of a cell whose button stands at its right edge beside the text: one button wider.
inline GridExtent extentBesideButton(GridExtent text, const GridButtonMetrics& metrics) {
  return {text.width + metrics.buttonWidth(text.width), text.height};
}

// Which in-place editor a cell edits with.
enum class CellEditor { None, Text, List, DatePicker, StylePicker };

// What the grid does with a mouse press on a cell.
enum class CellClick {
  NotHandled,   // the grid's own handling (selection, editing)
  PressButton,  // a push button or check box over `area`; releasing inside it clicks the cell
  OpenEditor,   // the cell's editor opens at once, started by the mouse
  OpenList,     // a drop-down list of GetListOptions() opens over the whole cell
};

struct CellClickAction {
  CellClick action = CellClick::NotHandled;
  GridRect area;  // cell-relative
};

class CGridCell {
 public:
  virtual ~CGridCell() = default;

  virtual void SetText(std::string_view text) { m_text = text; }
  const std::string& GetText() const { return m_text; }

  unsigned GetState() const { return m_state; }
  void SetState(unsigned state) { m_state = state; }
  bool IsReadOnly() const { return m_state & CELL_READONLY; }
  bool IsDisabled() const { return m_state & CELL_DISABLED; }
  bool IsFixed() const { return m_state & (CELL_FIXED | CELL_FIXED_ROW | CELL_FIXED_COLUMN); }

  GridColor GetTextColor() const { return m_textColor; }
  void SetTextColor(GridColor color) { m_textColor = color; }
  GridColor GetBackColor() const { return m_backColor; }
  void SetBackColor(GridColor color) { m_backColor = color; }
  unsigned GetFormat() const { return m_format; }
  void SetFormat(unsigned format) { m_format = format; }
  // The weight of the cell's text (400 normal, 700 bold, 900 heavy); 0 keeps the grid's font.
  int GetFontWeight() const { return m_fontWeight; }
  void SetFontWeight(int weight) { m_fontWeight = weight; }

  // Copies what every cell has (text through the new cell's own setter, state, format, weight, colours).
  void CopyFrom(const CGridCell& base);

  virtual CellEditor editorKind() const { return CellEditor::Text; }
  // Whether an edit starting with this key may open (GRID_KEY_MOUSE for the mouse).
  virtual bool Edit(int key) { return true; }
  // Where the text sits within a cell of that size, cell-relative; button cells leave room right.
  virtual GridRect GetTextRect(int width, int height, const GridButtonMetrics&) const { return {0, 0, width, height}; }
  // Where the grid's text editor opens, cell-relative.
  virtual GridRect GetEditRect(int width, int height, const GridButtonMetrics&) const { return {0, 0, width, height}; }
  // The size the cell needs from the size its text needs (sizing a column to its contents).
  virtual GridExtent GetCellExtent(GridExtent text, const GridButtonMetrics&) const { return text; }
  // A press at the cell-relative point (x, y) of a cell of that size.
  virtual CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics&) { return {}; }
  // The entries of the cell's drop-down list.
  virtual std::vector<std::string> GetListOptions() const { return {}; }
  // A double click; true when it opens the cell's editor.
  virtual bool OnDblClick() { return false; }
  // The pressed button was released inside its area; true when the owner is to hear GRID_CELL_CHANGED.
  virtual bool OnButtonClicked() { return true; }
  // Whether an empty entry keeps the cell's previous value (numeric cells).
  virtual bool KeepsValueOnEmptyEntry() const { return false; }

 protected:
  std::string m_text;

 private:
  unsigned m_state = 0;
  unsigned m_format = 0;
  int m_fontWeight = 0;
  GridColor m_textColor = GRID_DEFAULT_COLOR;
  GridColor m_backColor = GRID_DEFAULT_COLOR;
};

using GridCellPtr = std::unique_ptr<CGridCell>;

// The cell's editability as the grid sees it: not read-only, not disabled, not fixed.
inline bool isEditableCell(const CGridCell& cell) {
  return !cell.IsReadOnly() && !cell.IsDisabled() && !cell.IsFixed();
}
