/*
 * Keeps a date value beside the shown text and lets the mouse open the picker after a click on the
 * drop button or a double click, each of which sets m_inClick for the next Edit to clear.
 */
#include "uikit/sheet/TimeCell.h"

void CGridCellTimeCtrl::SetText(std::string_view text) {
  if (text.empty()) {
    m_value.reset();
    return;
  }
  if (text.front() == '^') {
    SetData(GridDateTime{currentGridDateTime(), 0});
    return;
  }
  if (const auto date = parseGridDateTime(text)) m_value = GridDateTime{*date, 0};
  m_text = text;
}

void CGridCellTimeCtrl::SetData(const std::optional<GridDateTime>& value) {
  if (!value) return;
  m_value = value;
  m_text = formatGridDateTime(value->date, true);
}

bool CGridCellTimeCtrl::Edit(int key) {
  if (key == GRID_KEY_MOUSE && !m_inClick) return false;
  m_inClick = false;
  // The picker needs a value to start from; m_text is left alone, so the shown text does not
  // change yet.
  if (!m_value) m_value = GridDateTime{currentGridDateTime(), 0};
  return true;
}

GridRect CGridCellTimeCtrl::GetTextRect(int width, int height, const GridButtonMetrics& metrics) const {
  return {0, 0, width - metrics.buttonWidth(width), height};
}

CellClickAction CGridCellTimeCtrl::OnClickDown(int x, int y, int width, int height,
                                               const GridButtonMetrics& metrics) {
  // With a width of 100 and a button 16 wide, x has to be 85 or more.
  if (!isEditableCell(*this) || !m_showButton || !m_value || x <= width - metrics.buttonWidth(width) ||
      y >= metrics.buttonHeight(height))
    return {};
  m_inClick = true;
  return {CellClick::OpenEditor, {}};
}

bool CGridCellTimeCtrl::OnDblClick() {
  if (!isEditableCell(*this)) return false;
  m_inClick = true;
  return true;
}
