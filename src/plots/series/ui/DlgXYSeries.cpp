/*
 * Lets the user edit the points of a series in a two-column grid, working on copies until OK.
 * OnInitDialog loads the copies from the store, FillPoints shows them, and ReadPoints collects
 * them back from the cells before a row is deleted or the dialog closes with OK. xyEditSeries runs
 * the dialog and is the one place here that writes points to the store.
 */
#include "plots/series/ui/DlgXYSeries.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "uikit/ui/DialogButtons.h"
#include "plots/series/XYSeries.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"

namespace {

enum { IDD_XY_SERIES = 4200, IDC_XY_DELETE = 1201 };

// Empty for a cell that is missing or of another kind, as well as for a number cell without a
// number, so callers need just one test.
std::optional<double> numberAt(const CSpreadSheetZELT& grid, int row, int column) {
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(grid.GetCell(row, column));
  return cell ? cell->GetData() : std::nullopt;
}

}  // namespace

CDlgXYSeries::CDlgXYSeries(int id, const std::string& xTitle, const std::string& yTitle, QWidget* parent)
    : CDialogZELT(IDD_XY_SERIES, parent), m_id(id), m_xTitle(xTitle), m_yTitle(yTitle), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("XY Series Editor");
  resize(320, 400);
  auto* buttons = new QHBoxLayout;
  auto* remove = new CButtonZELT("Delete", IDC_XY_DELETE, this);
  connect(remove, &QPushButton::clicked, this, [this] { DeleteFocusRow(); });
  buttons->addWidget(remove);
  buttons->addStretch();
  kitAddOkCancel(buttons, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid);
  layout->addLayout(buttons);
}

bool CDlgXYSeries::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  xyGetXValues(m_id, m_x);
  xyGetYValues(m_id, m_y);
  m_grid->SetColumnCount(2);
  m_grid->SetFixedRowCount(1);
  // The column kinds must be set before FillPoints, which casts the cells of both columns to
  // number cells without a check.
  for (int c = 0; c < 2; ++c) {
    auto kind = std::make_unique<SpreadSheetCellKind>();
    kind->column = c;
    kind->kind = SHEET_REAL;
    m_grid->SetColumnKind(std::move(kind));
    m_grid->SetColumnWidth(c, 130);
  }
  FillPoints();
  return true;
}

void CDlgXYSeries::FillPoints() {
  const int points = static_cast<int>(m_x.size());
  // Rows are rebuilt empty: a row that stays keeps the text of an earlier point otherwise.
  m_grid->SetRowCount(1);
  // One row for the titles and one empty row for the next point: three points make five rows, with
  // the points in rows 1 to 3.
  m_grid->SetRowCount(points + 2);
  m_grid->SetItemText(0, 0, m_xTitle);
  m_grid->SetItemText(0, 1, m_yTitle);
  for (int p = 0; p < points; ++p) {
    static_cast<CGridCellFltCtrl*>(m_grid->GetCell(p + 1, 0))->SetData(m_x[p]);
    static_cast<CGridCellFltCtrl*>(m_grid->GetCell(p + 1, 1))->SetData(m_y[p]);
  }
  m_grid->Refresh();
}

void CDlgXYSeries::ReadPoints(int skippedRow) {
  m_x.clear();
  m_y.clear();
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    const std::optional<double> x = numberAt(*m_grid, row, 0);
    const std::optional<double> y = numberAt(*m_grid, row, 1);
    // A row with one number is left out whole, so the two arrays keep equal lengths and matching
    // indexes.
    if (row == skippedRow || !x || !y) continue;
    m_x.push_back(*x);
    m_y.push_back(*y);
  }
}

void CDlgXYSeries::DeleteFocusRow() {
  // The grid is read first so that edits since the last fill survive the rebuild; rows with a
  // single number do not. A focus on the title row removes no point, because reading starts at row
  // 1.
  ReadPoints(m_grid->GetFocusRow());
  FillPoints();
}

int CDlgXYSeries::OnGridNotify(QWidget*, int code, int row, int) {
  // A value typed into the bottom row starts a point there: a fresh empty row follows.
  if (code == GRID_END_EDIT && row == m_grid->GetRowCount() - 1) m_grid->SetRowCount(m_grid->GetRowCount() + 1);
  return 0;
}

void CDlgXYSeries::OnOK() {
  // The points must be collected before the base class ends the dialog, since the caller takes
  // them from X() and Y() afterwards.
  ReadPoints(-1);
  CDialogZELT::OnOK();
}

bool xyEditSeries(const std::string& listName, int& id, const std::string& xTitle, const std::string& yTitle) {
  const bool made = id == -1;
  int series = made ? xyNewSeries(listName, {}, {}, "Curve") : id;
  if (!xySeriesExists(series)) return false;
  CDlgXYSeries dialog(series, xTitle, yTitle);
  // DoModal returns 1 for OK; other results leave the stored points untouched.
  if (dialog.DoModal() != 1) {
    if (made) xyDeleteSeries(series);
    return false;
  }
  xySetSeriesValues(series, dialog.X(), dialog.Y());
  // A series without points is referred to as none; nobody else holds it.
  if (dialog.X().empty()) xyDeleteSeries(series);
  id = series;
  return true;
}
