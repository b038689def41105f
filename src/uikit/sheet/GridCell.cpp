/*
 * Carries a base cell's contents into another kind, whose SetText override may reshape the text.
 */
#include "uikit/sheet/GridCell.h"

void CGridCell::CopyFrom(const CGridCell& base) {
  SetText(base.GetText());
  m_state = base.m_state;
  m_format = base.m_format;
  m_fontWeight = base.m_fontWeight;
  m_textColor = base.m_textColor;
  m_backColor = base.m_backColor;
}
