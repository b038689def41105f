/*
 * Sizes the drop-down list rather than the box itself: each drop-down measures the item texts in
 * the current font, and the result becomes the minimum width of the list's view. Hovering is
 * passed on from mouse moves.
 */
#include "uikit/ui/ComboBoxZELT.h"

#include <QAbstractItemView>
#include <QStyle>

#include "uikit/ControlRules.h"
#include "uikit/ui/KitControl.h"

CComboBoxZELT::CComboBoxZELT(int id, QWidget* parent) : QComboBox(parent) {
  setKitControlId(this, id);
  // Without tracking, Qt sends mouse moves only while a button is held, and hovering would go
  // unreported.
  setMouseTracking(true);
}

int CComboBoxZELT::AddString(const QString& text) {
  m_bFitWidth = true;
  addItem(text);
  return count() - 1;
}

int CComboBoxZELT::InsertString(int index, const QString& text) {
  m_bFitWidth = true;
  insertItem(index, text);
  return index;
}

int CComboBoxZELT::DropDownWidth() const {
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
  return comboDropWidth(width(), widest, style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void CComboBoxZELT::showPopup() {
  // Set before the base opens the list, so that it opens at this width.
  if (m_bFitWidth) view()->setMinimumWidth(DropDownWidth());
  QComboBox::showPopup();
}

void CComboBoxZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QComboBox::mouseMoveEvent(event);
}
