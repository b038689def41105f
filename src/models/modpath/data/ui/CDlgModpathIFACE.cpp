/*
 * Shows the IFACE entries of the selected cells in a sheet and stores them again on OK.
 * mpEditIFACE gets the rows for the selected cell ids, the dialog edits its own vector of them,
 * and mpSetIfaceRows receives the result. Sheet row i + 1 stands for rows[i], because row 0 holds
 * the headers. OnGridNotify copies finished edits into the vector and refreshFaces brings the face
 * column into line with the options, so OnOK works from the vector and not from the sheet.
 */
#include "models/modpath/data/ui/CDlgModpathIFACE.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <set>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "platform/MessageBoxes.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_MODPATH_IFACE = 1217, IDC_SHEET = 1783 };
enum { COLUMN_CELL = 0, COLUMN_TYPE = 1, COLUMN_OPTION = 2, COLUMN_FACE = 3 };
constexpr int kFaceOfNewC = 6;

SpreadSheetCellKind comboKind(int column, std::vector<std::string> options) {
  SpreadSheetCellKind kind;
  kind.column = column;
  kind.kind = SHEET_COMBO;
  kind.options = std::move(options);
  return kind;
}

// The set drops duplicate ids, and with ids alone no grid cell pointers are held while the dialog
// is open.
std::set<int> selectedCellIds() {
  std::set<int> ids;
  for (const gridcellrec* c : seGetSelectedGridCells()) ids.insert(static_cast<int>(c->id()));
  return ids;
}

}  // namespace

CDlgModpathIFACE::CDlgModpathIFACE(std::vector<mpIfaceRow> list, QWidget* parent)
    : CDialogZELT(IDD_MODPATH_IFACE, parent), rows(std::move(list)), m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("MODPATH IFACE");
  setKitControlId(m_sheet, IDC_SHEET);
  auto* options = new QGroupBox("Options", this);
  auto* optionsLayout = new QVBoxLayout(options);
  for (const char* text : {"A:   Internal source/sink or distributed on lateral boundary faces",
                           "B:   Internal source/sink", "C:   Distribute on specified face(s)   1-6"})
    optionsLayout->addWidget(new QLabel(text, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(options);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgModpathIFACE::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_sheet->SetColumnCount(4);
  m_sheet->SetRowCount(static_cast<int>(rows.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  const char* headers[] = {"Cell ID", "Type", "Face Option", "Face"};
  for (int c = 0; c < 4; ++c) m_sheet->SetItemText(0, c, headers[c]);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const int row = i + 1;
    m_sheet->SetCellKind(row, COLUMN_OPTION, comboKind(COLUMN_OPTION, {"A", "B", "C"}));
    m_sheet->SetCellKind(row, COLUMN_FACE, comboKind(COLUMN_FACE, {"1", "2", "3", "4", "5", "6"}));
    m_sheet->SetItemText(row, COLUMN_CELL, std::to_string(rows[i].cellId));
    m_sheet->SetItemText(row, COLUMN_TYPE, rows[i].type);
    m_sheet->SetItemState(row, COLUMN_CELL, CELL_READONLY);
    m_sheet->SetItemState(row, COLUMN_TYPE, CELL_READONLY);
    m_sheet->SetItemText(row, COLUMN_OPTION, rows[i].option);
  }
  // The loop leaves the face column empty. It is filled here from the options just written to the
  // sheet, so this call must follow them.
  refreshFaces();
  return result;
}

// Takes the option from the sheet but the face from rows, so an edit has to reach rows first.
// Option C with iface 3 shows "3"; option C with iface 0 shows a blank, editable cell.
void CDlgModpathIFACE::refreshFaces() {
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const int row = i + 1;
    if (m_sheet->GetItemText(row, COLUMN_OPTION) == "C") {
      m_sheet->SetItemState(row, COLUMN_FACE, 0);
      m_sheet->SetItemText(row, COLUMN_FACE, rows[i].iface >= 1 && rows[i].iface <= 6 ? std::to_string(rows[i].iface) : "");
    } else {
      m_sheet->SetItemText(row, COLUMN_FACE, "");
      m_sheet->SetItemState(row, COLUMN_FACE, CELL_READONLY);
    }
  }
  m_sheet->Refresh();
}

int CDlgModpathIFACE::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code != GRID_END_EDIT && code != GRID_CELL_CHANGED) return 0;
  // Both codes lead to a refresh, but only a finished edit changes rows. The range test excludes
  // the header row and keeps row - 1 inside the vector.
  if (code == GRID_END_EDIT && row >= 1 && row <= static_cast<int>(rows.size())) {
    mpIfaceRow& r = rows[row - 1];
    if (column == COLUMN_OPTION) {
      r.option = m_sheet->GetItemText(row, column);
      // A finished edit of the option restarts the face at 6, whichever letter was picked; the
      // face column shows it only for C.
      r.iface = kFaceOfNewC;
    } else if (column == COLUMN_FACE) {
      const std::string face = m_sheet->GetItemText(row, column);
      // Only a single digit from 1 to 6 is taken, so "4" gives 4. Other text leaves iface alone,
      // and the refresh below shows the stored face again.
      if (face.size() == 1 && face[0] >= '1' && face[0] <= '6') r.iface = face[0] - '0';
    }
  }
  refreshFaces();
  return 0;
}

void CDlgModpathIFACE::OnOK() {
  CDialogZELT::OnOK();
  // During editing iface holds a face number even for A and B rows, so it is converted once at the
  // end, before mpEditIFACE reads the rows.
  for (mpIfaceRow& r : rows) r.iface = mpIfaceOfRow(r);
}

bool mpIfaceRowSelected() {
  const std::set<int> cells = selectedCellIds();
  return !cells.empty() && !mpGetIfaceRows(cells).empty();
}

void mpEditIFACE() {
  const std::set<int> cells = selectedCellIds();
  if (cells.empty()) {
    ouBeep();
    utMessage(MSG_WARNING, "Must first select a cell(s) to assign attributes");
  }
  CDlgModpathIFACE dialog(mpGetIfaceRows(cells));
  if (dialog.DoModal() != 1) return;
  // The ids gathered before the dialog opened are used again, so the rows go back to the cells
  // they were read from.
  mpSetIfaceRows(cells, dialog.rows);
  setProjectModifiedFlags(PM_MODPATH, 1);
}
