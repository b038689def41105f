/*
 * Shows the barrier pairs as rows of a sheet and rebuilds the barrier data from those rows on OK.
 * The sheet itself is the working copy: edits and Reset change only it and two flags, and the
 * store is touched in OnOK alone. There the flags choose between closing at once, clearing
 * everything, and reading, checking and replacing the rows. Rows are counted from 1 in the sheet,
 * below the caption, and from 0 in the vectors.
 */
#include "models/modflow/packages/ui/CDlgHFBPackage.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr GridColor kWhite = gridRgb(255, 255, 255), kYellow = gridRgb(255, 255, 0);

std::string unitsLabel(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

// "HC (units)", with the transmissivity form too when the BCF3 package is on.
std::string characteristicCaption() {
  const mfbasicrec* basic = mfPackages().basic.get();
  // With this package on, the value may be given in either of two units, so the caption names
  // both.
  if (basic && basic->iunit[mfIunitSlots().bcf3] != 0)
    return "HC " + unitsLabel(20101) + " or " + unitsLabel(20251);
  return "HC " + unitsLabel(20251);
}

void setColumnKind(CSpreadSheetZELT* sheet, int column, int kind) {
  auto k = std::make_unique<SpreadSheetCellKind>();
  k->column = column;
  k->kind = kind;
  sheet->SetColumnKind(std::move(k));
}

// Blank or non-numeric text reads as 0, so such a cell reaches the row check as index 0.
int cellInt(const CSpreadSheetZELT* sheet, int row, int column) {
  return std::atoi(sheet->GetItemText(row, column).c_str());
}

}  // namespace

CDlgHFBPackage::CDlgHFBPackage(QWidget* parent) : CDialogZELT(IDD, parent), m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("MODFLOW - Horizontal Flow Barrier Package");
  setKitControlId(m_sheet, IDC_SHEET);
  auto* reset = new QPushButton("Reset", this);
  setKitControlId(reset, IDC_RESET);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  // This dialog's help button reads "Help", without the dots of the other dialogs.
  QHBoxLayout* buttons = kitHelpOkCancelRow(this, "Help");
  buttons->insertWidget(0, reset);
  layout->addLayout(buttons);
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
  resize(480, 400);
}

bool CDlgHFBPackage::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Filling the sheet below is not an edit; the flags start clear so that OK on an untouched table
  // writes nothing.
  m_modified = m_reset = false;
  const BarrierPairList pairs = mfCollectBarrierPairs();
  // The kinds go on while the sheet has only its caption row, so that each cell is made once.
  m_sheet->SetRowCount(1);
  m_sheet->SetColumnCount(NUM_COLUMNS);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  for (int c = COLUMN_K; c <= COLUMN_J2; ++c) setColumnKind(m_sheet, c, SHEET_INT);
  setColumnKind(m_sheet, COLUMN_HC, SHEET_REAL);
  // One row more than there are pairs, for the caption; pair 0 goes to row 1.
  m_sheet->SetRowCount(static_cast<int>(pairs.size()) + 1);
  const char* captions[] = {"k", "i1", "j1", "i2", "j2"};
  for (int c = COLUMN_K; c <= COLUMN_J2; ++c) m_sheet->SetItemText(0, c, captions[c - 1]);
  m_sheet->SetItemText(0, COLUMN_HC, characteristicCaption());
  for (size_t p = 0; p < pairs.size(); ++p) {
    const int r = static_cast<int>(p) + 1;
    const gridcellrec* a = pairs[p].first.First();
    const gridcellrec* b = pairs[p].first.Second();
    // One text per column in the order of the COLUMN_ constants, with the row number first. A pair
    // without a second cell leaves i2 and j2 blank.
    const std::string texts[] = {std::to_string(r),
                                 std::to_string(a->k()),
                                 std::to_string(a->i()),
                                 std::to_string(a->j()),
                                 b ? std::to_string(b->i()) : "",
                                 b ? std::to_string(b->j()) : "",
                                 ouFormatReal(pairs[p].second, -1, 15, 0)};
    for (int c = 0; c < NUM_COLUMNS; ++c)
      if (CGridCell* cell = m_sheet->GetCell(r, c)) cell->SetText(texts[c]);
  }
  m_sheet->Refresh();
  for (int c = 0; c <= COLUMN_J2; ++c) m_sheet->resizeColumnToContents(c);
  return true;
}

int CDlgHFBPackage::OnGridNotify(QWidget* grid, int code, int, int) {
  // Only a finished cell edit counts as a change; other notifications leave the flags alone.
  if (grid == m_sheet && code == GRID_END_EDIT) m_modified = true;
  return 0;
}

void CDlgHFBPackage::OnReset() {
  // Setting m_modified as well keeps OnOK from taking its early exit. The barriers themselves stay
  // until OK, so Cancel after Reset loses nothing.
  m_modified = m_reset = true;
  m_sheet->SetRowCount(1);
  m_sheet->Refresh();
}

std::vector<mfbarrierrow> CDlgHFBPackage::ReadRows() const {
  std::vector<mfbarrierrow> rows;
  // Starts below the caption, so rows[0] is sheet row 1; ValidateBarriers relies on the same
  // offset to colour the right cells.
  for (int r = 1; r < m_sheet->GetRowCount(); ++r) {
    mfbarrierrow row;
    row.k = cellInt(m_sheet, r, COLUMN_K);
    row.i1 = cellInt(m_sheet, r, COLUMN_I1);
    row.j1 = cellInt(m_sheet, r, COLUMN_J1);
    row.i2 = cellInt(m_sheet, r, COLUMN_I2);
    row.j2 = cellInt(m_sheet, r, COLUMN_J2);
    row.hydraulicCharacteristic = std::atof(m_sheet->GetItemText(r, COLUMN_HC).c_str());
    rows.push_back(row);
  }
  return rows;
}

bool CDlgHFBPackage::ValidateBarriers(const std::vector<mfbarrierrow>& rows) {
  int numRows = 0, numColumns = 0, numLayers = 0;
  geGet3DGridDimensions(&numRows, &numColumns, &numLayers);
  const std::vector<unsigned char> marks = mfCheckBarrierRows(rows, numRows, numColumns, numLayers);
  bool bad = false;
  // Each mark is a bit set with k in bit 0 up to j2 in bit 4: a mark of 18, or 2 + 16, colours i1
  // and j2. Cells without a set bit turn white again, which clears the yellow of an earlier
  // attempt.
  for (size_t r = 0; r < marks.size(); ++r) {
    bad = bad || marks[r] != 0;
    for (int c = COLUMN_K; c <= COLUMN_J2; ++c)
      if (CGridCell* cell = m_sheet->GetCell(static_cast<int>(r) + 1, c))
        cell->SetBackColor(marks[r] & (1u << (c - 1)) ? kYellow : kWhite);
  }
  m_sheet->Refresh();
  return bad;
}

void CDlgHFBPackage::OnOK() {
  if (!m_modified) return CDialogZELT::OnOK();
  // Reset removed every data row, so there is nothing to read or check; the barrier data is
  // emptied and set up again instead.
  if (m_reset) {
    mfDeleteBarriers(mfBarrierData());
    mfInitializeBarrier();
  } else {
    const std::vector<mfbarrierrow> rows = ReadRows();
    if (ValidateBarriers(rows)) {
      utMessage(MSG_WARNING, std::string("Out of range i, j, and k values as well as ") +
                                 "invalid flow barrier data are highlighted in yellow " + "and need to be corrected.");
      // Returning without the base OnOK keeps the dialog open with the marked cells, and the
      // stored barriers are unchanged.
      return;
    }
    // The rows stand for the complete set of barriers and replace the stored ones as a whole, so
    // nothing is merged.
    mfReplaceBarriers(mfBarrierRowPairs(rows));
  }
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
  CDialogZELT::OnOK();
}
