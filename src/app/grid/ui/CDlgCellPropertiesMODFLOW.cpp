/*
 * Shows the MODFLOW values of the selected cells in one table and writes them back on OK.
 * FillTable loads the first cell's values into members, decides which rows the flow package needs,
 * then compares the other cells and blanks the rows that differ. The m_differs flags link all the
 * steps: a set flag means the row has no common value and is not written. Starting an edit clears
 * the flag, ending it parses the text into the member, and OnOK copies members with a clear flag
 * into every cell that has a MODFLOW record.
 */
#include "app/grid/ui/CDlgCellPropertiesMODFLOW.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "base/text/ScanNumber.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDD_CELL_PROPERTIES_MODFLOW = 473;
// The order carries meaning: IBOUND -1, 0 and 1 are entries 0, 1 and 2, so ShowIbound adds 1 and
// OnEndEdit subtracts 1. Any other value uses entry 3.
const char* const kIboundChoices[] = {"Specified head", "Inactive", "Active", "User defined"};
// Indexed by Row; entry 0 stands in for the header row. FillTable replaces some of these titles to
// suit the flow package.
const char* const kLabels[] = {"",
                               "Top elevation",
                               "Bottom elevation",
                               "Hydraulic conductivity",
                               "Horizontal anisotropy",
                               "Leakance",
                               "Primary storage coefficient",
                               "Secondary storage coefficient",
                               "Transmissivity",
                               "Wet/dry flag",
                               "IBOUND",
                               "IBOUND user def. value",
                               "Starting head",
                               "Porosity",
                               "MODPATH zone code",
                               "Zone budget ID",
                               "Lake ID"};
// The mask bits of rows 1-9.
constexpr unsigned kRowBits[] = {0, 0x100, 0x20, 0x10 | 0x400, 0x4000, 0x40 | 0x800 | 0x8000, 0x4 | 0x1000,
                                 0x80 | 0x2000, 0x8, 0x200};

// Units ids of the rows (0: none).
constexpr int kUnits[] = {0, 20000, 20000, 20100, 0, 20250, 20300, 0, 20150, 0, 0, 0, 20000, 0, 0, 0, 0};

// Each caller tests the result for null before using it.
mfcellrec* mfOf(gridcellrec* cell) { return mfCellRecord(cell); }

void setKind(CSpreadSheetZELT* t, int row, int column, int kind, const std::vector<std::string>& options = {}) {
  SpreadSheetCellKind k;
  k.column = column;
  k.kind = kind;
  k.options = options;
  t->SetCellKind(row, column, k);
}

}  // namespace

CDlgCellPropertiesMODFLOW::CDlgCellPropertiesMODFLOW(const std::vector<gridcellrec*>& cells, QWidget* parent)
    : CPropertyPageZELT(IDD_CELL_PROPERTIES_MODFLOW, parent),
      m_cells(cells),
      m_table(new CSpreadSheetZELT(this)),
      m_notice(new QLabel(
          "LPF package is set to use materials, so some properties cannot be edited here.  Edit them in the Materials "
          "Editor.",
          this)) {
  SetPageTitle("MODFLOW");
  // Each row starts as differing, so a row that FillTable never gives a value, such as the top
  // elevation of cells in several layers, is not written on OK.
  std::fill(std::begin(m_differs), std::end(m_differs), 1);
  setKitControlId(m_table, IDC_TABLE);
  setKitControlId(m_notice, IDC_NOTICE);
  m_notice->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_notice);
  layout->addWidget(m_table, 1);
  // Filled here and not in OnInitDialog, so OnOK has loaded values even if the page was never
  // shown.
  FillTable();
}

bool CDlgCellPropertiesMODFLOW::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  return true;
}

// Null marks the rows that hold no double: the IBOUND choice and the integer rows. ShowValue and
// OnEndEdit use that to tell the two kinds apart.
double* CDlgCellPropertiesMODFLOW::DoubleOf(int row) {
  switch (row) {
    case ROW_TOP: return &m_top;
    case ROW_BOTTOM: return &m_bottom;
    case ROW_HK: return &m_hk;
    case ROW_ANISOTROPY: return &m_anisotropy;
    case ROW_VERTICAL: return &m_vertical;
    case ROW_PRIMARY: return &m_primary;
    case ROW_SECONDARY: return &m_secondary;
    case ROW_TRANSMISSIVITY: return &m_transmissivity;
    case ROW_WETDRY: return &m_wetDry;
    case ROW_START_HEAD: return &m_startHead;
    case ROW_POROSITY: return &m_porosity;
    default: return nullptr;
  }
}

// Writes the member's value whatever m_differs says. For ROW_IBOUND nothing matches and the text
// becomes empty; ShowIbound sets that text.
void CDlgCellPropertiesMODFLOW::ShowValue(int row) {
  std::string text;
  if (const double* v = DoubleOf(row)) text = ouFormatReal(*v, -1, 15, 0);
  if (row == ROW_IBOUND_VALUE) text = std::to_string(m_ibound);
  if (row == ROW_ZONE_CODE) text = std::to_string(m_zoneCode);
  if (row == ROW_ZONE_BUDGET) text = std::to_string(m_zoneBudget);
  if (row == ROW_LAKE) text = std::to_string(m_lake);
  m_table->SetItemText(row, 1, text);
}

// Brings the choice, the value row and the zone code in line with m_ibound. With 5 the choice is
// "User defined" and the value can be edited; with -1 it is "Specified head" and the value is
// read-only.
void CDlgCellPropertiesMODFLOW::ShowIbound() {
  const bool user = m_ibound < -1 || m_ibound > 1;
  m_table->SetItemText(ROW_IBOUND, 1, kIboundChoices[user ? 3 : m_ibound + 1]);
  SetReadOnly(ROW_IBOUND_VALUE, !user);
  ShowValue(ROW_IBOUND_VALUE);
  ShowValue(ROW_ZONE_CODE);
}

// Changes the read-only bit alone and keeps the other state bits; a position without a cell is
// ignored.
void CDlgCellPropertiesMODFLOW::SetReadOnly(int row, bool readOnly) {
  if (CGridCell* cell = m_table->GetCell(row, 1)) {
    const unsigned state = cell->GetState();
    cell->SetState(readOnly ? state | CELL_READONLY : state & ~unsigned(CELL_READONLY));
  }
}

// The flag is set along with hiding so that OnOK does not write a value the user cannot see.
void CDlgCellPropertiesMODFLOW::HideRow(int row) {
  m_table->setRowHidden(row, true);
  m_differs[row] = 1;
}

void CDlgCellPropertiesMODFLOW::FillTable() {
  EMfSimulation* sim = mfSimulation().get();
  mfcellrec* first = m_cells.empty() ? nullptr : mfOf(m_cells[0]);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  m_layers.assign(static_cast<size_t>(std::max(nk, 0)), false);
  for (gridcellrec* c : m_cells) {
    int i = 0, j = 0, k = 0;
    geGet3DCellIJK(static_cast<int>(c->id()), &i, &j, &k, -1, -1, -1);
    // k counts from 1 and m_layers from 0; a k outside the grid is ignored.
    if (k >= 1 && k <= nk) m_layers[k - 1] = true;
  }
  const bool oneLayer = std::count(m_layers.begin(), m_layers.end(), true) == 1;
  std::vector<int> zoneIds;
  mfGetZoneBudgetIds(zoneIds);
  // Zone budget ids are stored in cell id order, with id 1 at index 0. A cell beyond the end of
  // the list counts as zone 1.
  auto zoneOf = [&](const gridcellrec* c) {
    const size_t i = static_cast<size_t>(c->id()) - 1;
    return i < zoneIds.size() ? zoneIds[i] : 1;
  };
  if (first) {
    // With several layers the page has no common elevation, and both flags stay set from the
    // constructor.
    if (oneLayer) m_top = first->top, m_bottom = first->bottom;
    m_hk = mfCellHorizontalConductivity(*first), m_anisotropy = mfCellEighth(*first);
    m_vertical = mfCellVerticalConductivity(*first);
    m_primary = mfCellPrimaryStorage(*first), m_secondary = mfCellSecondaryStorage(*first);
    m_transmissivity = mfCellTransmissivity(*first), m_wetDry = mfCellWetDry(*first), m_porosity = first->porosity;
    m_lake = first->lakeNumber, m_ibound = first->ibound, m_startHead = first->startingHead;
    m_zoneCode = std::abs(m_ibound);
    m_zoneBudget = zoneOf(m_cells[0]);
    m_material = m_cells[0]->material;
  }
  m_table->SetRowCount(1);
  m_table->SetColumnCount(3);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  for (int r = 1; r < ROW_COUNT; ++r) setKind(m_table, r, 1, SHEET_REAL);
  setKind(m_table, ROW_IBOUND, 1, SHEET_COMBO, {kIboundChoices, kIboundChoices + 4});
  for (int r : {ROW_IBOUND_VALUE, ROW_ZONE_CODE, ROW_ZONE_BUDGET, ROW_LAKE}) setKind(m_table, r, 1, SHEET_INT);
  m_table->SetRowCount(ROW_COUNT);
  m_table->SetItemText(0, 0, "Item");
  m_table->SetItemText(0, 1, "Value");
  m_table->SetItemText(0, 2, "Units");
  for (int r = 1; r < ROW_COUNT; ++r) m_table->SetItemText(r, 0, kLabels[r]);
  const mfbasicrec* basic = mfPackages().basic.get();
  const mfbcfrec* bcf = mfBcfRecord().get();
  const int firstLayer = static_cast<int>(std::find(m_layers.begin(), m_layers.end(), true) - m_layers.begin());
  // The first selected layer alone decides whether the vertical row is titled and treated as an
  // anisotropy, even when the selection spans several layers.
  const bool anisotropy = sim && sim->UsesLPF() && bcf && firstLayer < static_cast<int>(bcf->layers.size()) &&
                          bcf->layers[firstLayer].layvka != 0;
  if (sim && sim->UsesLPF()) {
    m_table->SetItemText(ROW_HK, 0, "Horizontal k");
    m_table->SetItemText(ROW_VERTICAL, 0, anisotropy ? "Vertical anisotropy" : "Vertical k");
    m_table->SetItemText(ROW_PRIMARY, 0, "Specific storage");
    m_table->SetItemText(ROW_SECONDARY, 0, "Specific yield");
  } else if (basic && basic->iunit[mfIunitSlots().bcf3] != 0) {
    m_table->SetItemText(ROW_SECONDARY, 0, "Secondary storage soefficient");
  }
  for (int r = 1; r < ROW_COUNT; ++r) {
    std::string units;
    if (kUnits[r] != 0 && gnGetUnitsLabel(kUnits[r], units)) m_table->SetItemText(r, 2, units);
    if (CGridCell* cell = m_table->GetCell(r, 2)) cell->SetState(cell->GetState() | CELL_READONLY);
  }
  // A ratio has no units, so the label set in the loop above is removed again.
  if (anisotropy) m_table->SetItemText(ROW_VERTICAL, 2, "");
  // The property rows are all locked first; the loop over the mask below then unlocks those in
  // use.
  for (int r = ROW_TOP; r <= ROW_WETDRY; ++r) SetReadOnly(r, true);
  SetReadOnly(ROW_LAKE, true);
  // The masks of the selected layers are combined, so a row is shown if any of them uses it. Masks
  // 0x10 and 0x8 give 0x18: conductivity and transmissivity appear, while anisotropy, which needs
  // 0x4000, is hidden.
  unsigned mask = 0;
  for (size_t k = 0; k < m_layers.size(); ++k)
    if (m_layers[k] && sim) mask |= sim->GetLayerPropertyMask(static_cast<int>(k) + 1);
  for (int r = ROW_TOP; r <= ROW_WETDRY; ++r) {
    // Cells of several layers have no one top or bottom: the rows stay, read-only and empty.
    if (r <= ROW_BOTTOM && !oneLayer) continue;
    if ((mask & kRowBits[r]) == 0) {
      HideRow(r);
    } else {
      SetReadOnly(r, false);
      m_differs[r] = 0;
      ShowValue(r);
    }
  }
  if (mfLakeRecord()) {
    SetReadOnly(ROW_LAKE, false);
    m_differs[ROW_LAKE] = 0;
    ShowValue(ROW_LAKE);
  } else {
    HideRow(ROW_LAKE);
  }
  // These rows do not depend on the flow package, so they take the first cell's values without a
  // mask test.
  for (int r : {ROW_START_HEAD, ROW_POROSITY, ROW_ZONE_CODE, ROW_ZONE_BUDGET, ROW_IBOUND, ROW_IBOUND_VALUE}) {
    m_differs[r] = 0;
    ShowValue(r);
  }
  m_materialsDiffer = false;
  // Has to run before the comparison below: it writes the texts of the IBOUND rows and the zone
  // code, which the loop then blanks where cells differ.
  ShowIbound();
  // The first cell is the reference, so the loop starts at the second. Values are compared
  // exactly, and a row once found different is not tested again.
  for (size_t n = 1; n < m_cells.size(); ++n) {
    const mfcellrec* c = mfOf(m_cells[n]);
    if (!c) continue;
    // Indexed by Row, so the order has to match rows 1 to 9; entry 0 is a filler.
    const double values[] = {0, c->top, c->bottom, mfCellHorizontalConductivity(*c), mfCellEighth(*c),
                             mfCellVerticalConductivity(*c), mfCellPrimaryStorage(*c), mfCellSecondaryStorage(*c),
                             mfCellTransmissivity(*c), mfCellWetDry(*c)};
    // Elevations are left out when the cells lie in several layers, since no common value was
    // loaded for them.
    for (int r = oneLayer ? ROW_TOP : ROW_HK; r <= ROW_WETDRY; ++r)
      if (!m_differs[r] && values[r] != *DoubleOf(r)) m_differs[r] = 1, m_table->SetItemText(r, 1, "");
    auto clear = [&](int r, bool differs) {
      if (differs && !m_differs[r]) m_differs[r] = 1, m_table->SetItemText(r, 1, "");
    };
    clear(ROW_POROSITY, c->porosity != m_porosity);
    if (mfLakeRecord()) clear(ROW_LAKE, c->lakeNumber != m_lake);
    clear(ROW_ZONE_BUDGET, zoneOf(m_cells[n]) != m_zoneBudget);
    // Compared by size without the sign. Cells with IBOUND 1 and -1 keep the common zone code 1,
    // while both IBOUND rows go blank.
    clear(ROW_ZONE_CODE, std::abs(c->ibound) != m_zoneCode);
    clear(ROW_IBOUND, c->ibound != m_ibound);
    clear(ROW_IBOUND_VALUE, c->ibound != m_ibound);
    clear(ROW_START_HEAD, c->startingHead != m_startHead);
    if (m_cells[n]->material != m_material) m_materialsDiffer = true;
  }
  m_notice->hide();
  // Done after the comparison, so nothing above can bring back the flags and texts that are forced
  // here. A HUF package takes precedence over the materials setting.
  if (sim && sim->UsesHUF()) {
    for (int r = ROW_HK; r <= ROW_TRANSMISSIVITY; ++r) HideRow(r);
    m_notice->setText("HUF package being used, so some properties not available here.  Edit them in the Materials Editor.");
    m_notice->show();
  } else if (bcf && bcf->dataArraysOrMaterials == 1) {
    m_notice->show();
    HideRow(ROW_ANISOTROPY);
    HideRow(ROW_TRANSMISSIVITY);
    // These rows stay visible but locked and blank. Their set flags keep OnOK from writing the
    // first cell's values over the cells.
    for (int r : {ROW_HK, ROW_VERTICAL, ROW_PRIMARY, ROW_SECONDARY}) {
      SetReadOnly(r, true);
      m_differs[r] = 1;
      m_table->SetItemText(r, 1, "");
    }
  }
  m_table->resizeColumnToContents(0);
  m_table->setColumnWidth(1, 100);
  m_table->resizeColumnToContents(2);
  m_table->Refresh();
}

// Only the value column of real rows is passed on; the header row, titles and units are ignored.
int CDlgCellPropertiesMODFLOW::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_table || column != 1 || row < 1 || row >= ROW_COUNT) return 0;
  if (code == GRID_BEGIN_EDIT) OnBeginEdit(row);
  // Both codes store the text. Should both arrive for one edit, the second call stores the same
  // value again.
  if (code == GRID_END_EDIT || code == GRID_CELL_CHANGED) OnEndEdit(row);
  return 0;
}

// Opening a blank row fills in the first cell's value and clears its flag. From then on OK writes
// the row into all the cells, even if the text is left as it is.
void CDlgCellPropertiesMODFLOW::OnBeginEdit(int row) {
  if (!m_differs[row]) return;
  m_differs[row] = 0;
  if (row == ROW_IBOUND) {
    // The choice starts from the first cell's IBOUND, with its value beside it.
    m_differs[ROW_IBOUND_VALUE] = 0;
    ShowIbound();
    return;
  }
  // Opening the value row means a value of the user's own, so the choice is set to "User defined"
  // to go with it.
  if (row == ROW_IBOUND_VALUE) {
    m_differs[ROW_IBOUND] = 0;
    m_table->SetItemText(ROW_IBOUND, 1, kIboundChoices[3]);
  }
  ShowValue(row);
}

void CDlgCellPropertiesMODFLOW::OnEndEdit(int row) {
  const std::string text = m_table->GetItemText(row, 1);
  double v = 0.0;
  const bool number = scanDouble(text, v) == ScanResult::Converted;
  if (row == ROW_IBOUND) {
    const auto* choice = std::find(std::begin(kIboundChoices), std::end(kIboundChoices), text);
    const int index = static_cast<int>(choice - std::begin(kIboundChoices));
    // Text that matches no choice, a blank cell for instance, gives index 4 and changes nothing.
    if (index >= 4) return;
    // "Inactive" is index 1 and gives IBOUND 0 and zone code 0. "User defined" is index 3: it
    // keeps the present IBOUND and only unlocks the value row.
    if (index < 3) m_ibound = index - 1, m_zoneCode = std::abs(m_ibound);
    m_differs[ROW_IBOUND] = m_differs[ROW_IBOUND_VALUE] = 0;
    m_iboundByZoneCode = false;
    SetReadOnly(ROW_IBOUND_VALUE, index < 3);
    ShowValue(ROW_IBOUND_VALUE);
    ShowValue(ROW_ZONE_CODE);
    return;
  }
  // Text that does not read as a number leaves the member at its last value.
  if (!number) return;
  if (double* d = DoubleOf(row)) {
    *d = v;
    // Bit 1 stands for an edited top, bit 2 for an edited bottom. OnOK reads them to adjust
    // neighbouring cells and the grid nodes.
    if (row == ROW_TOP) m_elevationChanged |= 1;
    if (row == ROW_BOTTOM) m_elevationChanged |= 2;
    return;
  }
  // Integer rows drop the fraction: 2.7 is stored as 2.
  const int n = static_cast<int>(v);
  if (row == ROW_LAKE) m_lake = n;
  // A zone budget id has no sign: -3 is stored and shown as 3.
  if (row == ROW_ZONE_BUDGET) m_zoneBudget = std::abs(n), ShowValue(ROW_ZONE_BUDGET);
  if (row == ROW_IBOUND_VALUE || row == ROW_ZONE_CODE) {
    // A typed IBOUND value is taken with its sign. A typed zone code keeps the sign of the present
    // IBOUND: code 4 with IBOUND -1 gives -4.
    m_ibound = row == ROW_IBOUND_VALUE ? n : (m_ibound < 0 ? -std::abs(n) : std::abs(n));
    m_zoneCode = std::abs(m_ibound);
    m_differs[ROW_IBOUND] = m_differs[ROW_IBOUND_VALUE] = m_differs[ROW_ZONE_CODE] = 0;
    // Set before OK needs it, since the last of the two rows to be edited decides how OnOK treats
    // the signs.
    m_iboundByZoneCode = row == ROW_ZONE_CODE;
    ShowIbound();
  }
}

// Writes each row whose flag is clear into every selected cell. The zone budget ids are gathered
// in a copy of the list and set once after the loop.
void CDlgCellPropertiesMODFLOW::OnOK() {
  std::vector<int> zoneIds;
  mfGetZoneBudgetIds(zoneIds);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  for (gridcellrec* cell : m_cells) {
    mfcellrec* c = mfOf(cell);
    if (!c) continue;
    if (!m_differs[ROW_TOP]) c->top = m_top;
    if (!m_differs[ROW_BOTTOM]) c->bottom = m_bottom;
    if (!m_differs[ROW_HK]) mfSetCellHorizontalConductivity(*c, m_hk);
    if (!m_differs[ROW_ANISOTROPY]) mfSetCellEighth(*c, m_anisotropy);
    if (!m_differs[ROW_VERTICAL]) mfSetCellVerticalConductivity(*c, m_vertical);
    if (!m_differs[ROW_PRIMARY]) mfSetCellPrimaryStorage(*c, m_primary);
    if (!m_differs[ROW_SECONDARY]) mfSetCellSecondaryStorage(*c, m_secondary);
    if (!m_differs[ROW_TRANSMISSIVITY]) mfSetCellTransmissivity(*c, m_transmissivity);
    if (!m_differs[ROW_WETDRY]) mfSetCellWetDry(*c, m_wetDry);
    if (!m_differs[ROW_POROSITY]) c->porosity = m_porosity;
    if (!m_differs[ROW_LAKE]) c->lakeNumber = m_lake;
    // The zone code is IBOUND's size: cells of 1 and -1 share it and keep their signs, also when a
    // new code is typed for them.
    if (!m_differs[ROW_IBOUND]) {
      // After zone code 3 was typed, cells with IBOUND -1 and 2 become -3 and 3. An IBOUND given
      // directly goes into all cells unchanged.
      if (!m_iboundByZoneCode)
        c->ibound = m_ibound;
      else
        c->ibound = c->ibound < 0 ? -m_zoneCode : m_zoneCode;
    }
    if (!m_differs[ROW_START_HEAD]) c->startingHead = m_startHead;
    const size_t index = static_cast<size_t>(cell->id()) - 1;
    // A cell whose id lies beyond the list is skipped; the list is not lengthened.
    if (!m_differs[ROW_ZONE_BUDGET] && index < zoneIds.size()) zoneIds[index] = m_zoneBudget;
    // A new top is the bottom of the cell above; a new bottom the top of the cell below.
    int i = 0, j = 0, k = 0;
    // Neighbours change only after an elevation was edited, so OK alone does not close gaps
    // between layers. The first layer has no cell above and layer nk none below.
    geGet3DCellIJK(static_cast<int>(cell->id()), &i, &j, &k, -1, -1, -1);
    if ((m_elevationChanged & 1) && !m_differs[ROW_TOP] && k > 1)
      if (mfcellrec* above = mfOf(geGet3DCell(i, j, k - 1))) above->bottom = m_top;
    if ((m_elevationChanged & 2) && !m_differs[ROW_BOTTOM] && k < nk)
      if (mfcellrec* below = mfOf(geGet3DCell(i, j, k + 1))) below->top = m_bottom;
  }
  // Written back only if the row has a common value; with differing ids the stored list is left
  // untouched.
  if (!m_differs[ROW_ZONE_BUDGET]) mfSetZoneBudgetIds(zoneIds);
  if (!m_cells.empty()) setProjectModifiedFlags(PM_DATA, 1);
  CPropertyPageZELT::OnOK();
  // The grid's nodes follow the cells' new elevations.
  if (m_elevationChanged & 3) tlPositionGridNodes();
}
