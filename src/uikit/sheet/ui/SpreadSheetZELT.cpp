#include "uikit/sheet/ui/SpreadSheetZELT.h"

#include <QKeyEvent>

#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/RowHeightFit.h"
#include "uikit/ui/KitControl.h"

namespace {

int sheetKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space:
      return SHEET_KEY_SPACE;
    case Qt::Key_F5:
      return SHEET_KEY_F5;
    case Qt::Key_F6:
      return SHEET_KEY_F6;
    default:
      return 0;
  }
}

}  // namespace

CSpreadSheetZELT::CSpreadSheetZELT(QWidget* parent) : CGridCtrl(parent, std::make_unique<SpreadSheetTable>()) {}

void CSpreadSheetZELT::SetColumnKind(std::unique_ptr<SpreadSheetCellKind> kind) {
  sheet().SetColumnKind(std::move(kind));
  Refresh();
}

void CSpreadSheetZELT::SetCellKind(int row, int, const SpreadSheetCellKind& kind) {
  sheet().SetCellKind(row, kind);
  Refresh();
}

void CSpreadSheetZELT::PreSubclassWindow() {
  m_bRowHeightFitted = true;
  m_nRowRemainder = 0;
  updateGeometries();
  const RowHeightFit fit = fitRowHeight(viewport()->height(), GetDefaultRowHeight());
  SetDefaultRowHeight(fit.height);
  // The rows' area loses the remainder, not the window: a dialog's layout keeps the window's size.
  m_nRowRemainder = fit.remainder;
  updateGeometries();
}

// The table view sets its viewport margins whenever it lays itself out; the bottom one is ours. The
// margin change lays the view out again, which the outer call has in hand. The remainder is less
// than a row, so as many whole rows fit with it as without: the scroll range stays right.
void CSpreadSheetZELT::updateGeometries() {
  if (m_bKeepingRemainder) return;
  m_bKeepingRemainder = true;
  CGridCtrl::updateGeometries();
  const QMargins margins = viewportMargins();
  if (margins.bottom() != m_nRowRemainder)
    setViewportMargins(margins.left(), margins.top(), margins.right(), m_nRowRemainder);
  m_bKeepingRemainder = false;
}

void CSpreadSheetZELT::showEvent(QShowEvent* event) {
  CGridCtrl::showEvent(event);
  if (!m_bRowHeightFitted) PreSubclassWindow();
}

void CSpreadSheetZELT::keyPressEvent(QKeyEvent* event) {
  const int key = sheetKeyOf(event->key());
  const int row = GetFocusRow();
  const int column = GetFocusColumn();
  if (!key || state() == QAbstractItemView::EditingState || !GetCell(row, column))
    return CGridCtrl::keyPressEvent(event);
  switch (sheet().OnEditCellKey(row, column, key)) {
    case SheetKeyResult::Handled:
      Refresh();
      return;
    case SheetKeyResult::OpenModeList: {
      // As a press one pixel inside the drop button's top-left corner.
      const QRect rect = visualRect(model()->index(row, column));
      const GridRect lower = CGridCellFltXYCrv::LowerButton(rect.width(), rect.height(), ButtonMetrics());
      ClickCell(model()->index(row, column), QPoint(lower.left + 1, lower.top + 1));
      return;
    }
    case SheetKeyResult::GridDefault:
      return CGridCtrl::keyPressEvent(event);
  }
}

void CSpreadSheetZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  CGridCtrl::mouseMoveEvent(event);
}
