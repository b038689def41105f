/*
 * Edits a list of times in a grid and hands it back through the public times and settings members.
 * The vector is the master copy: cell edits, insert, delete and the generated list change it
 * first, and FillGrid then rewrites the grid from it. Grid row r shows times[r - 1], and one blank
 * row after the last time takes a new one. The list may be out of order while it is edited; OnOK
 * passes it to mtTidyTimes before closing.
 */
#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "models/mt3d/ui/CDlgMtInitTimeSteps.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_VAR_TIME_STEPS = 3397, IDC_GRID = 1783, IDC_INITIALIZE = 3, IDC_TOOLBAR = 62, ID_INSERT_TIME = 37765,
  ID_DELETE_TIME = 37766,
};
enum { COL_NUMBER = 0, COL_TIME = 1 };

// Writes six decimals, so 0.25 reads 0.250000. A number too long for the buffer is cut off by
// snprintf, not written past the end.
std::string timeText(double t) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", t);
  return text;
}

}  // namespace

// The count is clamped to the list: 8 asked of a list of 5 takes 5, and a negative count takes
// none.
CDlgMtVarTimeSteps::CDlgMtVarTimeSteps(int count, const std::vector<double>& list, const mttimegeneration& generation,
                                       QWidget* parent)
    : CDialogZELT(IDD_VAR_TIME_STEPS, parent),
      times(list.begin(),
            list.begin() + std::clamp<std::ptrdiff_t>(count, 0, static_cast<std::ptrdiff_t>(list.size()))),
      settings(generation),
      m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Variable Time Steps");
  setKitControlId(m_grid, IDC_GRID);
  auto* tools = new QToolBar(this);
  setKitControlId(tools, IDC_TOOLBAR);
  QAction* insert = tools->addAction("Insert");
  QAction* remove = tools->addAction("Delete");
  setKitControlId(tools->widgetForAction(insert), ID_INSERT_TIME);
  setKitControlId(tools->widgetForAction(remove), ID_DELETE_TIME);
  auto* initialize = new QPushButton("Initialize Values...", this);
  setKitControlId(initialize, IDC_INITIALIZE);
  // Keeps Enter in the dialog from pressing this button and opening the generation dialog.
  initialize->setAutoDefault(false);
  // The tools and "Initialize Values..." stay centred under the grid as the dialog widens.
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(tools);
  row->addWidget(initialize);
  row->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  layout->addLayout(row);
  layout->addLayout(kitOkCancelRow(this));
  connect(insert, &QAction::triggered, this, [this] { OnInsert(); });
  connect(remove, &QAction::triggered, this, [this] { OnDelete(); });
  connect(initialize, &QPushButton::clicked, this, [this] { OnInitializeValues(); });
  resize(260, 360);
}

bool CDlgMtVarTimeSteps::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_grid->SetColumnCount(2);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  m_grid->SetItemText(0, COL_TIME, "time");
  m_grid->SetColumnWidth(COL_TIME, 140);
  m_grid->ShowRowMarker(true);
  FillGrid();
  m_grid->SetFocusCell(m_selectedRow, COL_TIME);
  return result;
}

void CDlgMtVarTimeSteps::FillGrid() {
  const int n = static_cast<int>(times.size());
  // Title row, n times and one blank row: 3 times make 5 rows, with row 4 blank.
  m_grid->SetRowCount(n + 2);
  for (int r = 1; r <= n; ++r) {
    m_grid->SetItemText(r, COL_NUMBER, std::to_string(r));
    m_grid->SetItemText(r, COL_TIME, timeText(times[static_cast<std::size_t>(r - 1)]));
  }
  // Cleared explicitly, since after a deletion this row still shows the text of the former last
  // time.
  m_grid->SetItemText(n + 1, COL_NUMBER, "");
  m_grid->SetItemText(n + 1, COL_TIME, "");
  m_grid->Refresh();
}

int CDlgMtVarTimeSteps::selectedRow() {
  // The focus may be on the title row or nowhere; the last remembered row then serves. The result
  // is at least 1, but it can lie beyond the end of a list that has become shorter.
  if (m_grid->GetFocusRow() >= 1) m_selectedRow = m_grid->GetFocusRow();
  return m_selectedRow;
}

int CDlgMtVarTimeSteps::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || column != COL_TIME || row < 1) return 0;
  m_selectedRow = row;
  if (code == GRID_BEGIN_EDIT) {
    // Kept so that a rejected entry can be put back when the edit ends.
    m_editedText = m_grid->GetItemText(row, column);
  } else if (code == GRID_END_EDIT) {
    double value = 0.0;
    // Text that is not a number and negative numbers are refused; the cell gets its earlier text
    // back and the list is unchanged.
    if (scanDouble(m_grid->GetItemText(row, column), value) != ScanResult::Converted || value < 0.0) {
      m_grid->SetItemText(row, column, m_editedText);
      return 0;
    }
    // The blank row lies past the end of the list, so a value typed there is appended. FillGrid
    // then numbers it and adds a new blank row.
    if (row > static_cast<int>(times.size()))
      times.push_back(value);
    else
      times[static_cast<std::size_t>(row - 1)] = value;
    FillGrid();
  }
  return 0;
}

void CDlgMtVarTimeSteps::OnInsert() {
  const int row = selectedRow();
  // Nothing is inserted from the blank row, which also covers an empty list, where row 1 is
  // already past the end.
  if (row > static_cast<int>(times.size())) return;
  times.insert(times.begin() + (row - 1), mtTimeBefore(times, row - 1));
  FillGrid();
}

void CDlgMtVarTimeSteps::OnDelete() {
  const int row = selectedRow();
  if (row > static_cast<int>(times.size())) return;
  times.erase(times.begin() + (row - 1));
  FillGrid();
}

void CDlgMtVarTimeSteps::OnInitializeValues() {
  CDlgMtInitTimeSteps dialog(settings, this);
  // The list and its settings are replaced together, and only after OK; times edited by hand are
  // then gone.
  if (dialog.DoModal() == 1) {
    times = dialog.times;
    settings = dialog.settings;
    FillGrid();
    setProjectModifiedFlags(PM_DATA, 1);
  }
  m_grid->Refresh();
}

void CDlgMtVarTimeSteps::OnOK() {
  // Tidied before the base class closes the dialog, so the caller finds the final list in times.
  mtTidyTimes(times);
  CDialogZELT::OnOK();
}
