#pragma once
// Cells that act through a button placed over them: a check box, a push button and a free text
// with a "..." button. Each tells the owner of a click through GRID_CELL_CHANGED.
#include "uikit/sheet/GridCell.h"

class CGridCellCheckbox : public CGridCell {
 public:
  int GetData() const { return m_checked; }
  void SetData(int checked) { m_checked = checked; }
  // 0 becomes 1, anything else 0 (the Space key).
  void Toggle() { m_checked = m_checked == 0 ? 1 : 0; }
  // The box side for a cell of that size; the box sits at (1, 1).
  static int BoxSide(int width, int height);

  CellEditor editorKind() const override { return CellEditor::None; }
  bool Edit(int) override { return false; }
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
  bool OnButtonClicked() override;

 private:
  int m_checked = 0;
};

class CGridCellButton : public CGridCell {
 public:
  CellEditor editorKind() const override { return CellEditor::None; }
  bool Edit(int) override { return false; }
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
};

// The "..." button occupies the right edge, one button width wide.
GridRect dotsButtonRect(int width, int height, const GridButtonMetrics& metrics);

// The text editor of a cell with buttons at its right edge leaves them and 4 pixels free.
GridRect editRectBesideButton(int width, int height, const GridButtonMetrics& metrics);

class CGridCellTextAndButton : public CGridCell {
 public:
  bool Edit(int key) override { return !(key == GRID_KEY_MOUSE && IsDisabled()); }
  GridRect GetTextRect(int width, int height, const GridButtonMetrics& metrics) const override;
  GridExtent GetCellExtent(GridExtent text, const GridButtonMetrics& metrics) const override {
    return extentBesideButton(text, metrics);
  }
  GridRect GetEditRect(int width, int height, const GridButtonMetrics& metrics) const override {
    return editRectBesideButton(width, height, metrics);
  }
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
};

