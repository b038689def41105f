/*
 * Keeps a cell's text in step with a list of options and controls when the mouse may open that
 * list. The index is not stored but looked up from the text. OnClickDown or OnDblClick grants the
 * opening and the next Edit uses it up.
 */
#include "uikit/sheet/ComboCell.h"

#include <algorithm>

void CGridCellCombo::SetText(std::string_view text) {
  if (m_style == COMBO_DROPDOWN_LIST && !text.empty() &&
      std::find(m_options.begin(), m_options.end(), text) == m_options.end())
    return;
  m_text = text;
}

void CGridCellCombo::SetData(int index) {
  if (index == -1)
    m_text.clear();
  else if (index >= 0 && index < int(m_options.size()))
    m_text = m_options[index];
}

// With duplicate options the first position is returned, whichever index was set.
int CGridCellCombo::GetData() const {
  const auto found = std::find(m_options.begin(), m_options.end(), m_text);
  return found == m_options.end() ? -1 : int(found - m_options.begin());
}

bool CGridCellCombo::Edit(int key) {
  if (key == GRID_KEY_MOUSE && !m_openedByClick) return false;
  // The permission serves one opening, so a later mouse Edit needs a new click.
  m_openedByClick = false;
  return true;
}

GridRect CGridCellCombo::GetTextRect(int width, int height, const GridButtonMetrics& metrics) const {
  return {0, 0, width - metrics.buttonWidth(width), height};
}

CellClickAction CGridCellCombo::OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) {
  // Assigned on every press, so a click outside the button also withdraws a permission not yet
  // used.
  m_openedByClick = isEditableCell(*this) && m_showButton && x > width - metrics.buttonWidth(width) &&
                    y < metrics.buttonHeight(height);
  if (!m_openedByClick) return {};
  return {CellClick::OpenEditor, {}};
}

bool CGridCellCombo::OnDblClick() {
  if (!isEditableCell(*this)) return false;
  m_openedByClick = true;
  return true;
}
