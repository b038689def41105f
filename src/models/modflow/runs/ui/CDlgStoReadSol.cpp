/*
 * Lets the user choose which realisations of a stochastic solution are read, one checkbox row per
 * file. OnInitDialog fills the sheet and checks the converged rows; OnOK turns the boxes into one
 * flag per file and passes them to the result reader before the dialog closes.
 * mfInstallStochasticSolutionChoice registers the dialog with the solution reader, which then
 * opens it through the callback.
 */
#include "models/modflow/runs/ui/CDlgStoReadSol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/ResultSuperFile.h"
#include "models/modflow/solution/SolutionReader.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_READ_STOCHASTIC = 4272, IDC_SHEET = 1783, IDC_CHECK_ALL = 2084, IDC_CHECK_NONE = 2085 };
enum { COLUMN_READ = 0 };
// The models whose realisations the result reader reads: MODFLOW, MT3DMS, RT3D and SEAM3D.
bool readsSolutions(int model) { return model == 0 || model == 2 || model == 3 || model == 4; }

}  // namespace

// convergedFlags may be empty, which means that no status is known. Otherwise it needs an entry
// for each file, in the same order, because OnInitDialog indexes it by row.
CDlgStoReadSol::CDlgStoReadSol(int model, const std::vector<std::string>& files, const std::vector<int>& convergedFlags,
                               const std::string& resultPath, QWidget* parent)
    : CDialogZELT(IDD_READ_STOCHASTIC, parent),
      m_model(model),
      m_files(files),
      m_converged(convergedFlags),
      m_resultPath(resultPath),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Reading Stochastic Solutions");
  m_nFlags |= 0x1;  // resizable: the layout grows the spreadsheet and keeps the buttons below it
  setKitControlId(m_sheet, IDC_SHEET);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  auto* checks = new QHBoxLayout;
  auto* all = new CButtonZELT("Check All", IDC_CHECK_ALL, this);
  auto* none = new CButtonZELT("Check None", IDC_CHECK_NONE, this);
  connect(all, &QAbstractButton::clicked, this, [this] { CheckAll(true); });
  connect(none, &QAbstractButton::clicked, this, [this] { CheckAll(false); });
  checks->addWidget(all);
  checks->addWidget(none);
  checks->addStretch();
  layout->addLayout(checks);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgStoReadSol::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool status = !m_converged.empty();
  // With flags the columns are "Read", "Status" and "Solution"; without them "Status" is left out
  // and "Solution" moves from column 2 to column 1.
  const int solutionColumn = status ? 2 : 1;
  const int rows = static_cast<int>(m_files.size());
  m_sheet->SetColumnCount(solutionColumn + 1);
  m_sheet->SetRowCount(rows + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetItemText(0, COLUMN_READ, "Read");
  if (status) m_sheet->SetItemText(0, 1, "Status");
  m_sheet->SetItemText(0, solutionColumn, "Solution");
  for (int row = 1; row <= rows; ++row) {
    // Without flags each row counts as converged and starts checked. Row 1 belongs to entry 0, as
    // row 0 is the heading.
    const bool converged = !status || m_converged[row - 1] != 0;
    SpreadSheetCellKind box;
    box.column = COLUMN_READ;
    box.kind = SHEET_CHECKBOX;
    box.checked = converged;
    m_sheet->SetCellKind(row, COLUMN_READ, box);
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, COLUMN_READ))) cell->SetData(converged);
    if (status) {
      m_sheet->SetItemText(row, 1, converged ? "converged" : "failed");
      m_sheet->SetItemState(row, 1, CELL_READONLY);
    }
    m_sheet->SetItemText(row, solutionColumn, ouGetFileName(m_files[row - 1]));
    m_sheet->SetItemState(row, solutionColumn, CELL_READONLY);
  }
  m_sheet->resizeColumnsToContents();
  return result;
}

// Gives one entry per file in the order of m_files, so the box in row 2 becomes states[1]. A cell
// that is not a checkbox leaves its entry at 0, and that file is not read.
std::vector<unsigned char> CDlgStoReadSol::CheckStates() const {
  std::vector<unsigned char> states(m_files.size(), 0);
  for (int row = 1; row <= static_cast<int>(m_files.size()); ++row)
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, COLUMN_READ)))
      states[row - 1] = cell->GetData() != 0 ? 1 : 0;
  return states;
}

// Applies to each row, those marked "failed" included.
void CDlgStoReadSol::CheckAll(bool on) {
  for (int row = 1; row <= static_cast<int>(m_files.size()); ++row)
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, COLUMN_READ))) cell->SetData(on);
  m_sheet->Refresh();
}

void CDlgStoReadSol::OnOK() {
  {
    // The wait cursor lives only in this block, so it is gone before the dialog closes.
    EWaitCursor wait;
    wait.Begin();
    // The boxes are read while the sheet is still open. For a model outside readsSolutions nothing
    // is read, but the dialog still closes with OK.
    if (readsSolutions(m_model)) mfReadResultSolutions(m_model, CheckStates(), m_resultPath);
    fnRefreshActiveFunction(false, kGridModule3D);
  }
  CDialogZELT::OnOK();
}

void mfInstallStochasticSolutionChoice() {
  // The callback captures nothing, so it stays valid after this function has returned.
  mfSetStochasticSolutionChooser([](int model, const std::vector<std::string>& files, const std::vector<int>& flags,
                                    const std::string& path) {
    CDlgStoReadSol dialog(model, files, flags, path, QApplication::activeWindow());
    // The realisations read on OK change the project.
    if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
  });
}
