#pragma once
// Cells that show a colour or a drawing style as a swatch rather than as text: the owner's colour
// cell, and the colour, pattern, line, symbol, text-style and point cells, which keep their own
// copy of a style record. Their text is always empty.
#include <optional>

#include "uikit/sheet/GridCell.h"

// A colour the owner sets with text and colours of its own; it never edits.
class CGridColorCell : public CGridCell {
 public:
  CellEditor editorKind() const override { return CellEditor::None; }
  bool Edit(int) override { return false; }
};

// Symbol and text-style colour meaning "no colour" (drawn black).
constexpr int STYLE_NO_COLOR = int(0xff000000u);

struct PatternStyle {
  int color = 0;
  int pattern = 0;
};
struct LineStyle {
  int color = 0;
  int style = 0;  // 1 dotted, anything else solid
  int width = 1;
};
struct SymbolStyle {
  int color = 0;
  int symbol = 0;
  int size = 0;
};
struct TextStyle {
  int color = 0;
  int font = 0;  // the owner's font reference; 0 to 2 the default font
};
struct PointStyle {
  int color = 0;
  int radius = 1;
};

// A cell edited with one of the kit's style pickers: a click anywhere on an enabled cell that has a
// value opens it, and the mouse opens it no other way. The spreadsheet makes these cells read-only,
// which keeps the grid's text editor away but not the picker.
class GridPickerCell : public CGridCell {
 public:
  void SetText(std::string_view) override {}
  CellEditor editorKind() const override { return CellEditor::StylePicker; }
  bool Edit(int key) override;
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
  // A cell without a value draws nothing and opens no picker.
  virtual bool HasValue() const { return true; }

 private:
  bool m_inClick = false;
};

template <typename Record>
class GridStyleCell : public GridPickerCell {
 public:
  // The cell keeps its own copy; nothing leaves it without a record.
  void SetData(const std::optional<Record>& record) { m_record = record; }
  const std::optional<Record>& GetData() const { return m_record; }
  bool HasValue() const override { return m_record.has_value(); }

 private:
  std::optional<Record> m_record;
};

class CGridCellColorCtrl : public GridPickerCell {
 public:
  void SetData(GridColor color) { m_color = color; }
  GridColor GetData() const { return m_color; }

 private:
  GridColor m_color = 0;
};

class CGridCellPatternCtrl : public GridStyleCell<PatternStyle> {};
class CGridCellLineCtrl : public GridStyleCell<LineStyle> {};
class CGridCellSymbolCtrl : public GridStyleCell<SymbolStyle> {};
class CGridCellTextCtrl : public GridStyleCell<TextStyle> {};
class CGridCellPointCtrl : public GridStyleCell<PointStyle> {};
