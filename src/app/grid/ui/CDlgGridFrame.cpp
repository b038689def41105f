/*
 * Edits a copy of the grid frame in a property sheet and gives it back to the caller on OK alone.
 * The property rows live in m_items and reach a frame through gdApplyGridFrameProperties, while
 * the line style sits in an extra last row outside m_items that takeDisplayRow reads back. An
 * edited value changes just the preview outline, built on a temporary copy; OK and the fit button
 * write the rows into m_frame.
 */
#include "app/grid/ui/CDlgGridFrame.h"

#include <QApplication>
#include <QBoxLayout>

#include "app/grid/GridFrameProperties.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/CoverageRefineSource.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDC_FIT_TO_COVERAGE = 25 };
constexpr int kGridFrameValueColumn = 1;

void drawGridFrameOutlineXor(const gridframerec& frame) {
  drRetakeCurrentContext();
  dpSetDispAtt(frame.line);
  // Drawing the same outline again in this mode restores the pixels, which is how
  // showEditedOutline erases it. The earlier mode is put back so that later drawing is not
  // affected.
  const int previousMode = drSetDrawMode(1);
  frame.DrawOutline();
  drSetDrawMode(previousMode);
}

}  // namespace

CDlgGridFrame::CDlgGridFrame(const gridframerec& frame, QWidget* parent)
    : CDlgSelectionInfo(parent, gdGridFramePropertyItems(frame), "Grid Frame Properties"),
      m_frame(frame),
      m_fit(new CButtonZELT("Fit to active coverage", IDC_FIT_TO_COVERAGE, this)) {
  if (auto* box = dynamic_cast<QBoxLayout*>(layout())) box->insertWidget(1, m_fit);
  connect(m_fit, &QPushButton::clicked, this, [this] { OnFitToActiveCoverage(); });
}

bool CDlgGridFrame::OnInitDialog() {
  CDlgSelectionInfo::OnInitDialog();
  addDisplayRow();
  m_fit->setEnabled(feHasActiveCoverage());
  return true;
}

// The line-style row follows the property rows; the sheet's own rows know only numbers and texts.
void CDlgGridFrame::addDisplayRow() {
  CSpreadSheetZELT* sheet = Sheet();
  const int row = sheet->GetRowCount();
  sheet->SetRowCount(row + 1);
  SpreadSheetCellKind kind;
  kind.column = kGridFrameValueColumn;
  kind.kind = SHEET_LINE;
  kind.color = static_cast<int>(m_frame.line.GetColorRef());
  kind.lineStyle = m_frame.line.style;
  kind.width = m_frame.line.width;
  sheet->SetCellKind(row, kGridFrameValueColumn, kind);
  sheet->SetItemText(row, 0, "Display:");
  for (int column : {0, 2}) sheet->SetItemState(row, column, CELL_READONLY);
  sheet->Refresh();
}

// Relies on the line row being the last one, so nothing may be appended after addDisplayRow.
// Without a line cell there, m_frame.line stays as it was.
void CDlgGridFrame::takeDisplayRow() {
  const auto* cell = dynamic_cast<const CGridCellLineCtrl*>(
      Sheet()->GetCell(Sheet()->GetRowCount() - 1, kGridFrameValueColumn));
  if (!cell || !cell->GetData()) return;
  m_frame.line.SetColorRef(static_cast<uint32_t>(cell->GetData()->color));
  m_frame.line.style = cell->GetData()->style;
  m_frame.line.width = cell->GetData()->width;
}

// The rows go into m_frame before the fit, so that typed values and the line style are not lost
// when FillRows rebuilds the sheet from it. The Display row is then appended again.
void CDlgGridFrame::OnFitToActiveCoverage() {
  takeDisplayRow();
  gdApplyGridFrameProperties(m_items, m_frame);
  gdFitGridFrameToActiveCoverage(m_frame);
  m_items = gdGridFramePropertyItems(m_frame);
  FillRows();
  addDisplayRow();
}

int CDlgGridFrame::OnGridNotify(QWidget* grid, int code, int row, int column) {
  const int result = CDlgSelectionInfo::OnGridNotify(grid, code, row, column);
  // The row bounds leave out the header and the Display row: with five items, rows 1 to 5 pass and
  // row 6 does not.
  const bool valueApplied = (code == GRID_END_EDIT || code == GRID_CELL_CHANGED) && column == kGridFrameValueColumn &&
                            row >= 1 && row <= static_cast<int>(m_items.size());
  if (valueApplied) showEditedOutline();
  return result;
}

void CDlgGridFrame::showEditedOutline() {
  gridframerec edited = m_frame;
  gdApplyGridFrameProperties(m_items, edited);
  if (m_outlineShown) drawGridFrameOutlineXor(m_outline);
  drawGridFrameOutlineXor(edited);
  // This must be exactly the outline drawn last, because the next edit erases it by drawing it
  // again.
  m_outline = edited;
  m_outlineShown = true;
}

void CDlgGridFrame::dropEditedOutline() {
  if (m_outlineShown) drRequestRedraw(0);
  m_outlineShown = false;
}

void CDlgGridFrame::OnOK() {
  gdGridFrameDisp.SetDirty(1);
  gdApplyGridFrameProperties(m_items, m_frame);
  takeDisplayRow();
  CDlgSelectionInfo::OnOK();
  dropEditedOutline();
}

void CDlgGridFrame::OnCancel() {
  dropEditedOutline();
  CDlgSelectionInfo::OnCancel();
}

bool gdRunGridFrameDialog(gridframerec& frame) {
  CDlgGridFrame dialog(frame, QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return false;
  frame = dialog.m_frame;
  return true;
}
