/*
 * Turns a mouse press in a cell into the button to place there, or into an empty action when the
 * cell is disabled or the button is missed. The press itself changes no cell data; the check box
 * toggles only in OnButtonClicked.
 */
#include "uikit/sheet/ButtonCells.h"

#include <algorithm>

// A 100 x 17 cell gives the smallest of 98, 15 and 14, so a box of 14.
int CGridCellCheckbox::BoxSide(int width, int height) { return std::min({width - 2, height - 2, 14}); }

CellClickAction CGridCellCheckbox::OnClickDown(int x, int y, int width, int height, const GridButtonMetrics&) {
  const int side = BoxSide(width, height);
  // Pixels 1 to side count as the box, matching its place at (1, 1); a side of 0 or less can never
  // be hit.
  if (IsDisabled() || x <= 0 || x > side || y <= 0 || y > side) return {};
  return {CellClick::PressButton, {1, 1, 1 + side, 1 + side}};
}

bool CGridCellCheckbox::OnButtonClicked() {
  Toggle();
  return true;
}

CellClickAction CGridCellButton::OnClickDown(int x, int y, int width, int height, const GridButtonMetrics&) {
  if (IsDisabled() || x <= 4 || x >= width - 4) return {};
  return {CellClick::PressButton, {4, 0, width - 4, height}};
}

GridRect dotsButtonRect(int width, int height, const GridButtonMetrics& metrics) {
  return {width - metrics.buttonWidth(width), 0, width, height};
}

GridRect editRectBesideButton(int width, int height, const GridButtonMetrics& metrics) {
  return {0, 0, width - metrics.buttonWidth(width) - 4, height};
}

GridRect CGridCellTextAndButton::GetTextRect(int width, int height, const GridButtonMetrics& metrics) const {
  return {0, 0, width - metrics.buttonWidth(width), height};
}

CellClickAction CGridCellTextAndButton::OnClickDown(int x, int y, int width, int height,
                                                    const GridButtonMetrics& metrics) {
  const GridRect button = dotsButtonRect(width, height, metrics);
  if (IsDisabled() || !button.contains(x, y)) return {};
  return {CellClick::PressButton, button};
}
