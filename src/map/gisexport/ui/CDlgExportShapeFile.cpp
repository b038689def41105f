/*
 * Shows an export plan in a grid, lets the user choose kinds and number format, and runs the
 * export on OK. The dialog works on its own copy of the plan. OnInitDialog builds the cells, and
 * OnGridNotify reacts to edits: a changed cell goes through UpdateFileNames, which copies the
 * check boxes into the plan, while a finished number edit updates m_width or m_decimals. Nothing
 * reaches the shared export settings until OnOK, so cancelling leaves them as they were.
 */
#include "map/gisexport/ui/CDlgExportShapeFile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gis/export/GisExportSettings.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_EXPORT_SHAPEFILE = 4377, IDC_SHEET = 2460, IDC_HELP = 56565 };
// Row 0 is the heading. Rows 3 to 5 belong to the three files, so the row of a kind is
// ROW_FIRST_FILE + kind: polygons, kind 2, are in row 5.
enum { ROW_PATH = 1, ROW_PREFIX = 2, ROW_FIRST_FILE = 3, ROW_FLOAT = 6, ROW_WIDTH = 7, ROW_DECIMALS = 8, ROWS = 9 };
constexpr int kMaximum = 1000000;

// Null when the cell is not a check box, so callers must test the result.
CGridCellCheckbox* checkAt(CSpreadSheetZELT* sheet, int row) {
  return dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(row, 2));
}

// The typed number when it is a whole number within the bounds.
bool acceptedNumber(const std::string& text, int minimum, int& value) {
  std::size_t used = 0;
  try {
    const long typed = std::stol(text, &used);
    // stol stops at the first character it cannot use, so "12abc" gives 12 with used at 2 of 5 and
    // is refused. The value is written only after all tests pass.
    if (used != text.size() || typed < minimum || typed > kMaximum) return false;
    value = static_cast<int>(typed);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

CDlgExportShapeFile::CDlgExportShapeFile(const coverageexportplan& plan, QWidget* parent)
    : CDialogZELT(IDD_EXPORT_SHAPEFILE, parent),
      m_plan(plan),
      m_width(giExportSettings().numberWidth),
      m_decimals(giExportSettings().numberDecimals),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Export Shapefile");
  setKitControlId(m_sheet, IDC_SHEET);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_HELP, this));
  buttons->addStretch();
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(buttons);
  resize(360, 300);
}

bool CDlgExportShapeFile::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_sheet->SetRowCount(ROWS);
  m_sheet->SetColumnCount(3);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  const char* labels[ROWS] = {"",           "File Path:", "File Prefix:", "Point File:",    "Arc File:",
                              "Polygon File:", "",        "Width:",       "Decimal Places:"};
  for (int row = 0; row < ROWS; ++row) m_sheet->SetItemText(row, 0, labels[row]);
  m_sheet->SetItemText(0, 1, "File Information:");
  m_sheet->SetItemText(ROW_PATH, 1, m_plan.folder);
  m_sheet->SetItemText(ROW_PREFIX, 1, m_plan.prefix);
  m_sheet->SetItemText(ROW_FLOAT, 1, "Float Field Definition:");
  m_sheet->SetItemText(ROW_WIDTH, 1, std::to_string(m_width));
  m_sheet->SetItemText(ROW_DECIMALS, 1, std::to_string(m_decimals));
  // Only the width and decimals cells in column 1 stay open for typing.
  for (int row = 1; row < ROWS; ++row) {
    m_sheet->SetItemState(row, 2, CELL_READONLY);
    if (row != ROW_WIDTH && row != ROW_DECIMALS) m_sheet->SetItemState(row, 1, CELL_READONLY);
  }
  for (int kind = 0; kind < 3; ++kind) {
    const int row = ROW_FIRST_FILE + kind;
    SpreadSheetCellKind check;
    check.column = 2;
    check.kind = SHEET_CHECKBOX;
    // Each kind the coverage has starts out ticked.
    check.checked = m_plan.has[kind];
    m_sheet->SetCellKind(row, 2, check);
    if (!m_plan.has[kind]) {
      m_plan.checked[kind] = false;
      m_plan.fileNames[kind].clear();
      m_sheet->SetItemState(row, 2, CELL_DISABLED | CELL_READONLY);
    }
  }
  m_sheet->resizeColumnToContents(0);
  m_sheet->SetColumnWidth(1, 195);
  m_sheet->SetColumnWidth(2, 18);
  // Comes last because it reads the check boxes made above.
  UpdateFileNames();
  return true;
}

void CDlgExportShapeFile::UpdateFileNames() {
  for (int kind = 0; kind < 3; ++kind) {
    const int row = ROW_FIRST_FILE + kind;
    const CGridCellCheckbox* check = checkAt(m_sheet, row);
    // A kind is written only if the coverage has it and its box is ticked. Clearing a box blanks
    // the cell but keeps the name in the plan, so ticking it again brings the name back.
    m_plan.checked[kind] = m_plan.has[kind] && check && check->GetData() != 0;
    m_sheet->SetItemText(row, 1, m_plan.checked[kind] ? m_plan.fileNames[kind] : "");
  }
  m_sheet->Refresh();
}

int CDlgExportShapeFile::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code == GRID_CELL_CHANGED) {
    UpdateFileNames();
    return 0;
  }
  if (code != GRID_END_EDIT || column != 1 || (row != ROW_WIDTH && row != ROW_DECIMALS)) return 0;
  // A reference to the member, so an accepted number is stored at once. A refused one leaves it
  // unchanged, and the cell is set back to it: "0" is refused as a width, which must be at least
  // 1, but is valid for decimals.
  int& value = row == ROW_WIDTH ? m_width : m_decimals;
  if (!acceptedNumber(m_sheet->GetItemText(row, column), row == ROW_WIDTH ? 1 : 0, value))
    m_sheet->SetItemText(row, column, std::to_string(value));
  m_sheet->Refresh();
  return 0;
}

void CDlgExportShapeFile::OnOK() {
  // The settings must be stored before the export runs, because the fields for real-valued columns
  // take their width and decimals from them.
  giExportSettings().numberWidth = m_width;
  giExportSettings().numberDecimals = m_decimals;
  // Reads the boxes once more, so that the plan matches what is on screen when the export starts.
  UpdateFileNames();
  giRunCoverageExport(m_plan);
  CDialogZELT::OnOK();
}

void giExportCoverageToShapefiles(const std::string& path, coveragerec* coverage) {
  coverageexportplan plan;
  // Without a plan no dialog is opened.
  if (!giPlanCoverageExport(path, coverage, plan)) return;
  CDlgExportShapeFile dialog(plan, QApplication::activeWindow());
  dialog.DoModal();
}
