/*
 * Lets the user edit the list of inactive values in a two-column sheet and, on OK, has the dataset
 * rebuilt from that list. OnInitDialog creates m_lists, which holds the values, the current row
 * and the choice between one step and all steps. The radio buttons and the Insert and Delete
 * actions change m_lists first and then call ShowList to redraw the sheet from it. Sheet row 0 is
 * the header, so sheet row r shows value r - 1, while m_lists takes the sheet's row number as it
 * is.
 */
#include "data/tools/ui/DlgFnInactiveFlags.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <new>

#include "uikit/ui/DialogButtons.h"
#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "data/DataSet.h"
#include "data/tools/DataSetActivity.h"
#include "data/tools/InactiveValues.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_INACTIVE_FLAGS = 3363, IDC_SHEET = 1783, IDC_CURRENT_STEP = 9, IDC_ALL_STEPS = 10, IDC_TOOLBAR = 62 };

// The marker the current row's header shows beside its number.
constexpr const char* CURRENT_ROW_MARKER = "\u25B6 ";

std::string valueText(float value) { return ouFormatReal(value, -1, 15, FORMAT_SINGLE); }

}  // namespace

CDlgFnInactiveFlags::CDlgFnInactiveFlags(functionrec* dataset, int numValues, int numCells, QWidget* parent)
    : CDialogZELT(IDD_INACTIVE_FLAGS, parent),
      m_dataset(dataset),
      m_numValues(numValues),
      m_numCells(numCells),
      m_sheet(new CSpreadSheetZELT(this)),
      m_current(new CRadioButtonZELT("Current timestep", IDC_CURRENT_STEP, this)),
      m_all(new CRadioButtonZELT("All timesteps", IDC_ALL_STEPS, this)) {
  setWindowTitle("Active/Inactive Flags");
  m_nFlags |= 0x1;
  setKitControlId(m_sheet, IDC_SHEET);
  auto* tools = new QToolBar(this);
  setKitControlId(tools, IDC_TOOLBAR);
  tools->setIconSize(QSize(16, 16));
  m_insert = tools->addAction("Insert");
  m_insert->setToolTip("Insert a row");
  m_delete = tools->addAction("Delete");
  m_delete->setToolTip("Delete the current row");

  auto* choices = new QVBoxLayout;
  choices->addWidget(tools);
  choices->addWidget(m_current);
  choices->addWidget(m_all);
  choices->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(m_sheet, 1);
  body->addLayout(choices);
  auto* buttons = kitHelpOkCancelRow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  resize(360, 320);

  connect(m_current, &QRadioButton::clicked, this, [this] {
    m_lists->ShowAllSteps(false);
    ShowList();
  });
  connect(m_all, &QRadioButton::clicked, this, [this] {
    m_lists->ShowAllSteps(true);
    ShowList();
  });
  connect(m_insert, &QAction::triggered, this, [this] {
    m_lists->Insert();
    ShowList();
  });
  connect(m_delete, &QAction::triggered, this, [this] {
    m_lists->Delete();
    ShowList();
  });
  // Row 0 is the header and an invalid index reports row -1, as can happen while ShowList empties
  // the sheet. Neither may become the current row.
  connect(m_sheet->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.row() < 1) return;
    m_lists->SetCurrentRow(index.row());
    MarkCurrentRow();
  });
}

bool CDlgFnInactiveFlags::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  if (!m_dataset) return true;
  m_lists = std::make_unique<EInactiveValueLists>(*m_dataset, m_numValues);
  m_current->setChecked(true);
  // With a single time step both choices would mean the same, so the buttons are disabled and
  // "Current timestep" stays checked.
  const bool transient = m_dataset->GetNumTimesteps() >= 2;
  m_current->setEnabled(transient);
  m_all->setEnabled(transient);
  ShowList();
  return true;
}

// Rebuilds the sheet from the list in use. Dropping to zero rows first discards the old cells.
// Three values give four rows: the header, then shown[0] to shown[2] in rows 1 to 3.
void CDlgFnInactiveFlags::ShowList() {
  if (!m_lists) return;
  const std::vector<float>& shown = m_lists->Shown();
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(2);
  m_sheet->SetRowCount(static_cast<int>(shown.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  m_sheet->GetCell(0, 1)->SetText("Value");
  for (int row = 1; row <= static_cast<int>(shown.size()); ++row) m_sheet->GetCell(row, 1)->SetText(valueText(shown[row - 1]));
  MarkCurrentRow();
}

// Rewrites the number of each value row, which also removes the marker from the row that had it
// before. With three rows and row 2 current, column 0 reads 1, then the marker and 2, then 3.
void CDlgFnInactiveFlags::MarkCurrentRow() {
  for (int row = 1; row < m_sheet->GetRowCount(); ++row) {
    const std::string number = std::to_string(row);
    m_sheet->GetCell(row, 0)->SetText(row == m_lists->CurrentRow() ? CURRENT_ROW_MARKER + number : number);
  }
  m_sheet->Refresh();
}

// A notification from a value row makes that row current, even if the edit is then rejected. The
// steps after that are for a finished edit in the value column.
int CDlgFnInactiveFlags::OnGridNotify(QWidget*, int code, int row, int column) {
  if (row < 1 || !m_lists) return 0;
  m_lists->SetCurrentRow(row);
  MarkCurrentRow();
  if (code != GRID_END_EDIT || column != 1) return 0;
  double typed = 0.0;
  // The test for a finite number is made after narrowing to float, because the list stores floats:
  // 1e39 is a valid double but becomes infinity as a float, so it is rejected.
  if (scanDouble(m_sheet->GetItemText(row, column), typed) != ScanResult::Converted ||
      !std::isfinite(static_cast<float>(typed))) {
    return -1;  // the cell keeps the value it had
  }
  m_lists->SetValue(row, static_cast<float>(typed));
  // The cell is rewritten from the stored float, so it shows the value at single precision and not
  // the text as typed.
  m_sheet->GetCell(row, column)->SetText(valueText(static_cast<float>(typed)));
  return 0;
}

void CDlgFnInactiveFlags::OnOK() {
  if (!m_dataset || !m_lists) {
    CDialogZELT::OnOK();
    return;
  }
  try {
    const std::vector<float>& shown = m_lists->Shown();
    // The rebuild below is handed the counts, the step choice and the dataset but not the values,
    // so the list has to be set before it.
    fnSetInactiveValues(std::vector<double>(shown.begin(), shown.end()));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CDlgFnInactiveFlags::OnOK");
    EndDialog(2);
    return;
  }
  functionrec* made = fnRebuildDatasetActivity(m_numValues, m_numCells, m_lists->ShowsAllSteps(), m_dataset);
  if (!made) {
    utMessage(MSG_WARNING, "The activity flags could not be written to the data set.");
    EndDialog(2);
    return;
  }
  // GetDataSet returns this pointer, so it must name the rebuilt dataset before the dialog closes.
  m_dataset = made;
  CDialogZELT::OnOK();
}
