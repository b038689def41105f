/*
 * Lets the user edit threshold conditions in a grid and hands them to the wizard sheet as
 * thresholdrec entries. The sheet's m_conditions and m_title hold the state between visits:
 * OnSetActive rebuilds the rows from them, and OnWizardBack and OnWizardFinish read the rows back
 * through ReadConditions. While the page is showing, the grid itself is the working copy, with row
 * 0 as the header and condition n in row n. Each change to the number of rows is followed by
 * DrawMarkers and UpdateLogic, which bring the row numbers and the AND/OR buttons into line with
 * it.
 */
#include "data/tools/ui/DlgRiskWizThresh2.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "data/tools/RiskFolders.h"
#include "data/tools/ui/RiskWiz.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"

namespace {

enum {
  IDD_RISK_THRESHOLD = 278, IDC_CONDITIONS = 2010, IDC_ADD = 2104, IDC_DELETE = 2105, IDC_TITLE = 2106,
  IDC_USE_AND = 2353, IDC_USE_OR = 2354,
};
// COLUMN_MARKER is the fixed column that DrawMarkers owns. The condition itself starts at
// COLUMN_NAME, which is why OnDelete copies from there on.
enum { COLUMN_MARKER = 0, COLUMN_NAME = 1, COLUMN_OPERATOR = 2, COLUMN_VALUE = 3, COLUMN_COUNT = 4 };

// With listOnly the cell accepts nothing but the options; without it they are suggestions beside
// free text.
std::unique_ptr<SpreadSheetCellKind> choiceKind(int column, std::vector<std::string> options, bool listOnly) {
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = column;
  kind->kind = SHEET_COMBO;
  kind->options = std::move(options);
  kind->dropDownList = listOnly;
  return kind;
}

}  // namespace

CDlgRiskWizThresh2::CDlgRiskWizThresh2(CRiskWiz* sheet)
    : CPropertyPageZELT(IDD_RISK_THRESHOLD, sheet),
      m_sheet(sheet),
      m_grid(new CSpreadSheetZELT(this)),
      m_add(new CButtonZELT("Add", IDC_ADD, this)),
      m_delete(new CButtonZELT("Delete", IDC_DELETE, this)),
      m_title(new QLineEdit(this)),
      m_and(new CRadioButtonZELT("Use AND", IDC_USE_AND, this)),
      m_or(new CRadioButtonZELT("Use OR", IDC_USE_OR, this)) {
  SetPageTitle("Threshold Analysis");
  setKitControlId(m_grid, IDC_CONDITIONS);
  setKitControlId(m_title, IDC_TITLE);
  auto* layout = new QVBoxLayout(this);
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(m_grid, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_add);
  buttons->addWidget(m_delete);
  buttons->addStretch();
  gridRow->addLayout(buttons);
  layout->addLayout(gridRow, 1);
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(new QLabel("Analysis title:", this));
  titleRow->addWidget(m_title, 1);
  layout->addLayout(titleRow);
  auto* logic = new QGroupBox("Logic", this);
  auto* logicLayout = new QHBoxLayout(logic);
  m_and->setParent(logic);
  m_or->setParent(logic);
  logicLayout->addWidget(m_and);
  logicLayout->addWidget(m_or);
  // The group makes the two buttons exclusive, so OnWizardFinish needs to look at m_and alone.
  auto* group = new QButtonGroup(this);
  group->addButton(m_and);
  group->addButton(m_or);
  m_and->setChecked(true);
  layout->addWidget(logic);
  connect(m_add, &QAbstractButton::clicked, this, [this] { OnAdd(); });
  connect(m_delete, &QAbstractButton::clicked, this, [this] { OnDelete(); });
  // Moving the grid's current cell is routed through OnGridNotify, so selecting a cell also moves
  // the row marker.
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { OnGridNotify(m_grid, 0, current.row(), current.column()); });
}

bool CDlgRiskWizThresh2::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  m_grid->SetColumnCount(COLUMN_COUNT);
  // The header and one condition are the smallest grid the page works with; OnDelete keeps to the
  // same minimum.
  m_grid->SetRowCount(2);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  m_grid->SetItemText(0, COLUMN_NAME, "Data Set");
  m_grid->SetItemText(0, COLUMN_OPERATOR, "Operator");
  m_grid->SetItemText(0, COLUMN_VALUE, "Value");
  // The operator has to come from the list because ReadConditions takes any text other than ">" as
  // "<".
  m_grid->SetColumnKind(choiceKind(COLUMN_OPERATOR, {">", "<"}, true));
  auto real = std::make_unique<SpreadSheetCellKind>();
  // ReadConditions gets this column's number from a CGridCellFltCtrl cell and falls back to 0 for
  // a cell of another type.
  real->column = COLUMN_VALUE;
  real->kind = SHEET_REAL;
  m_grid->SetColumnKind(std::move(real));
  m_sheet->setWindowTitle("Threshold Analysis");
  UpdateLogic();
  return true;
}

// Runs each time the page is shown, since the model or folder may have been changed on the first
// page. The names are fetched again before the rows are filled, because a first condition takes
// its default from them.
bool CDlgRiskWizThresh2::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  if (m_sheet->m_model == RISK_OTHER_MODEL)
    ptGetFolderDatasets(m_sheet->m_folder, m_names, m_sheet->m_realisations);
  else
    ptGetSolutionTypeNames(m_sheet->m_folder, m_sheet->m_model, m_names, m_sheet->m_solutions);
  // Free text in the name column keeps conditions made for another model readable after Back.
  m_grid->SetColumnKind(choiceKind(COLUMN_NAME, m_names, false));
  const std::string firstName = m_names.empty() ? std::string() : m_names.front();
  // Without stored conditions the page starts with one row, the first name with ">" and 0. The
  // name stays blank when the model offers none.
  if (m_sheet->m_conditions.empty()) {
    m_grid->SetRowCount(2);
    SetRow(1, firstName, true, 0.0);
  } else {
    // One row more than the conditions, for the header: three conditions give four rows, and
    // m_conditions[0] goes to row 1.
    m_grid->SetRowCount(static_cast<int>(m_sheet->m_conditions.size()) + 1);
    for (std::size_t i = 0; i < m_sheet->m_conditions.size(); ++i) {
      const thresholdrec& c = m_sheet->m_conditions[i];
      SetRow(static_cast<int>(i) + 1, c.name, c.greater, c.value);
    }
  }
  // Set after the rows are filled, so the page opens on its first condition whatever row was
  // current on the last visit.
  m_currentRow = 1;
  DrawMarkers();
  UpdateLogic();
  m_title->setText(QString::fromStdString(m_sheet->m_title));
  m_sheet->setWindowTitle("Threshold Analysis");
  return true;
}

// Writes the three cells of a condition but not its marker; callers run DrawMarkers afterwards.
// The ">" written here is the exact text ReadConditions compares with.
void CDlgRiskWizThresh2::SetRow(int row, const std::string& name, bool greater, double value) {
  m_grid->SetItemText(row, COLUMN_NAME, name);
  m_grid->SetItemText(row, COLUMN_OPERATOR, greater ? ">" : "<");
  m_grid->SetItemText(row, COLUMN_VALUE, ouFormatReal(value, -1, 15, 0));
}

// A row outside the conditions is ignored, which keeps m_currentRow on an existing row.
void CDlgRiskWizThresh2::SetCurrentRow(int row) {
  if (row < 1 || row >= m_grid->GetRowCount()) return;
  m_currentRow = row;
  DrawMarkers();
}

// Rewrites the marker column of each condition row, so numbers stay consecutive after an insertion
// or removal. With three conditions and row 2 current, the cells read 1, marker and 2, 3.
void CDlgRiskWizThresh2::DrawMarkers() {
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    const std::string number = std::to_string(row);
    m_grid->SetItemText(row, COLUMN_MARKER, row == m_currentRow ? RISK_ROW_MARKER + number : number);
  }
  m_grid->Refresh();
}

// AND or OR means something only between two or more conditions, hence more than two rows with the
// header. The checked button is kept while both are disabled.
void CDlgRiskWizThresh2::UpdateLogic() {
  const bool several = m_grid->GetRowCount() > 2;
  m_and->setEnabled(several);
  m_or->setEnabled(several);
}

void CDlgRiskWizThresh2::OnAdd() {
  // The old row count is the index of the appended row: with the header and one condition it is 2,
  // and the grid grows to three rows.
  const int row = m_grid->GetRowCount();
  m_grid->SetRowCount(row + 1);
  SetRow(row, m_names.empty() ? std::string() : m_names.front(), true, 0.0);
  m_currentRow = row;
  DrawMarkers();
  UpdateLogic();
}

void CDlgRiskWizThresh2::OnDelete() {
  const int rows = m_grid->GetRowCount();
  // Two rows are the header and the last condition, which has to stay.
  if (rows <= 2 || m_currentRow < 1 || m_currentRow >= rows) return;
  // The rows below move up one; the last row then goes.
  for (int row = m_currentRow; row + 1 < rows; ++row)
    for (int column = COLUMN_NAME; column < COLUMN_COUNT; ++column)
      m_grid->SetItemText(row, column, m_grid->GetItemText(row + 1, column));
  // With three conditions (rows is 4) and row 1 current, conditions 2 and 3 have moved to rows 1
  // and 2, and row 3 is dropped here.
  m_grid->SetRowCount(rows - 1);
  // The marker stays at its position, now on the condition that followed. Only when the last row
  // went does it step up: rows 4 and current row 3 give min(3, 2) = 2.
  m_currentRow = std::min(m_currentRow, rows - 2);
  DrawMarkers();
  UpdateLogic();
}

int CDlgRiskWizThresh2::OnGridNotify(QWidget*, int, int row, int) {
  // Filters out the header, row 0, and the -1 that an invalid index reports when the grid has no
  // current cell.
  if (row > 0) SetCurrentRow(row);
  return 0;
}

// Replaces the sheet's conditions as a whole, in row order, so calling it repeatedly adds no
// duplicates.
void CDlgRiskWizThresh2::ReadConditions() {
  m_sheet->m_conditions.clear();
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    thresholdrec c;
    c.name = m_grid->GetItemText(row, COLUMN_NAME);
    c.greater = m_grid->GetItemText(row, COLUMN_OPERATOR) == ">";
    const auto* value = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, COLUMN_VALUE));
    c.value = value ? value->GetData().value_or(0.0) : 0.0;
    m_sheet->m_conditions.push_back(c);
  }
}

// Stores conditions and title in the sheet, from which OnSetActive restores them. The AND/OR
// choice is not stored there; the buttons keep it, as OnSetActive leaves them alone.
int CDlgRiskWizThresh2::OnWizardBack() {
  m_sheet->SetWizardButtons(WIZARD_NEXT);
  m_sheet->SetActivePage(RISK_PAGE_MODEL);
  ReadConditions();
  m_sheet->m_title = m_title->text().toStdString();
  return 0;
}

// The result is split: the conditions go to the sheet, while the title and the AND/OR choice go to
// this page's public members. Whoever runs the analysis has to read both places.
bool CDlgRiskWizThresh2::OnWizardFinish() {
  EWaitCursor busy;
  busy.Begin();
  m_titleText = m_title->text().toStdString();
  ReadConditions();
  m_useAnd = m_and->isChecked();
  return true;
}
