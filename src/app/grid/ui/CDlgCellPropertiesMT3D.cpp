/*
 * Shows the transport values of the selected cells in two tables: an upper one with a value per
 * row, and a lower one with a column for each species, population or reducer. FillTables settles
 * the reaction mode and sorption type first, since they decide which rows apply; then it loads the
 * first cell, compares the others and sets what can be edited. The mixed flags leave differing
 * entries blank until the user starts to edit them. Ending an edit parses the text into the
 * members, and OnOK passes each cell to WriteCell.
 */
#include "app/grid/ui/CDlgCellPropertiesMT3D.h"

#include <QVBoxLayout>
#include <string>
#include <utility>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "base/units/Units.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDD_CELL_PROPERTIES_MT3D = 4506;
constexpr int kLengthUnits = 20000, kPerTimeUnits = 20250, kDensityUnits = 20350, kConcentrationUnits = 20450,
              kSorptionUnits = 20750;
// Indexed by the upper table's rows; entry 0 belongs to the header. The rows after these take
// their titles from the reaction parameters.
const char* const kUpperTitles[] = {"", "ICBUND", "HTOP", "Porosity", "Long dispersivity", "Bulk density",
                                    "Immobile porosity"};
const char* const kLowerTitles[] = {"",
                                    "Starting conc.",
                                    "IC sorbed phase",
                                    "1st sorption const.",
                                    "2nd sorption const.",
                                    "Rate const. (dissolved)",
                                    "Rate const. (sorbed)"};

mtcellrec* transportOf(const gridcellrec* cell) { return mtCellRecord(cell); }

void cellPropertiesMT3DSetKind(CSpreadSheetZELT* table, int row, int column, int kind) {
  SpreadSheetCellKind k;
  k.column = column;
  k.kind = kind;
  table->SetCellKind(row, column, k);
}

void setReadOnly(CSpreadSheetZELT* table, int row, int column, bool readOnly) {
  if (CGridCell* cell = table->GetCell(row, column)) {
    const unsigned state = cell->GetState();
    cell->SetState(readOnly ? state | CELL_READONLY : state & ~unsigned(CELL_READONLY));
  }
}

// Gives an empty text for id 0 and for an id without a label, so the units cell is simply blank.
std::string unitsText(int id) {
  std::string text;
  return id != 0 && gnGetUnitsLabel(id, text) ? text : std::string();
}

// An entry the cell's list does not reach reads as 0, so lists of different lengths can be
// compared without a check by the caller.
double entry(const std::vector<double>& list, std::size_t n) { return n < list.size() ? list[n] : 0.0; }

// Entry n of the list, where the cell has one.
void store(std::vector<double>& list, std::size_t n, double value) {
  // An entry beyond the end is dropped; the cell's list never grows here.
  if (n < list.size()) list[n] = value;
}

}  // namespace

CDlgCellPropertiesMT3D::CDlgCellPropertiesMT3D(const std::vector<gridcellrec*>& cells, QWidget* parent)
    : CPropertyPageZELT(IDD_CELL_PROPERTIES_MT3D, parent),
      m_cells(cells),
      m_upper(new CSpreadSheetZELT(this)),
      m_lower(new CSpreadSheetZELT(this)) {
  SetPageTitle("MT3D");
  setKitControlId(m_upper, IDC_UPPER);
  setKitControlId(m_lower, IDC_LOWER);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_upper, 1);
  layout->addWidget(m_lower, 1);
  // Filled during construction, so OnOK has valid members even if this tab is never opened.
  FillTables();
}

// Sets m_mode and m_sorption before anything else, because the fill and enable steps all depend on
// them.
void CDlgCellPropertiesMT3D::FillTables() {
  const mtsimulationrec& sim = mtSimulation();
  // A mode needs its reaction package with values given cell by cell. If both packages qualify,
  // MT3DMS wins.
  m_mode = sim.mt3dmsReaction && sim.mt3dmsReaction->cellByCell == 1 ? MODE_MT3DMS
           : sim.rt3dReaction && sim.rt3dReaction->cellByCell == 1   ? MODE_RT3D
                                                                      : MODE_NONE;
  // The sorption type comes from the package that goes with the simulation's flavour; without that
  // package it is 0.
  m_sorption = sim.flavour == kRt3d ? (sim.rt3dReaction ? sim.rt3dReaction->sorptionType : 0)
                                    : (sim.mt3dmsReaction ? sim.mt3dmsReaction->sorptionType : 0);
  // Stands in when nothing is selected or the first cell has no transport record, so the tables
  // are still built.
  static const mtcellrec kEmpty;
  const mtcellrec* first = m_cells.empty() ? nullptr : transportOf(m_cells[0]);
  FillUpper(first ? *first : kEmpty);
  FillLower(first ? *first : kEmpty);
  // The enable steps come last: they need the row and column counts, species counts and show flags
  // that the fill steps set.
  EnableUpper();
  EnableLower();
}

void CDlgCellPropertiesMT3D::FillUpper(const mtcellrec& first) {
  const mtsimulationrec& sim = mtSimulation();
  const std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
  std::vector<std::string> names;
  m_params.clear();
  if (sim.flavour == kRt3d) {
    // Reaction parameters are listed for RT3D only. Models 10 and 11 list the spatially varied
    // ones; other models list all of them if variable parameters are on, and otherwise none.
    const bool userDefined = sim.reactionModel == 10 || sim.reactionModel == 11;
    for (std::size_t k = 0; k < parameters.size(); ++k) {
      if (userDefined && !parameters[k].spatiallyVaried) continue;
      if (!userDefined && !sim.variableParameters) break;
      names.push_back(parameters[k].name);
      m_params.push_back(entry(first.reactionParams(), k));
    }
  }
  m_parameterRows = static_cast<int>(names.size());
  m_icbund = first.icbund, m_htop = first.htop, m_prsity = first.prsity, m_al = first.al;
  // In MT3DMS mode sorption type 5 shows immobile porosity alone, type 6 shows both it and bulk
  // density, and type 0 shows neither. In RT3D mode bulk density is always shown.
  m_showRhob = m_mode == MODE_RT3D || (m_mode == MODE_MT3DMS && m_sorption != 0 && m_sorption != 5);
  m_showPrsity2 = m_mode == MODE_MT3DMS && (m_sorption == 5 || m_sorption == 6);
  m_rhob = first.rhob, m_prsity2 = first.prsity2;

  const int rows = ROW_FIRST_PARAMETER + m_parameterRows;
  m_upper->SetRowCount(1);
  m_upper->SetColumnCount(3);
  m_upper->SetFixedRowCount(1);
  m_upper->SetFixedColumnCount(1);
  cellPropertiesMT3DSetKind(m_upper, ROW_ICBUND, 1, SHEET_INT);
  for (int r = ROW_HTOP; r < rows; ++r) cellPropertiesMT3DSetKind(m_upper, r, 1, SHEET_REAL);
  m_upper->SetRowCount(rows);
  m_upper->SetItemText(0, 0, "Item");
  m_upper->SetItemText(0, 1, "Value");
  m_upper->SetItemText(0, 2, "Units");
  for (int r = ROW_ICBUND; r < ROW_FIRST_PARAMETER; ++r) m_upper->SetItemText(r, 0, kUpperTitles[r]);
  for (int k = 0; k < m_parameterRows; ++k) m_upper->SetItemText(ROW_FIRST_PARAMETER + k, 0, names[k]);

  // One flag per row, set once any later cell differs from the first. The |= keeps a difference
  // found earlier when the next cell agrees again.
  m_upperMixed.assign(static_cast<std::size_t>(rows), 0);
  for (std::size_t n = 1; n < m_cells.size(); ++n) {
    const mtcellrec* c = transportOf(m_cells[n]);
    if (!c) continue;
    m_upperMixed[ROW_ICBUND] |= c->icbund != m_icbund;
    m_upperMixed[ROW_HTOP] |= c->htop != m_htop;
    m_upperMixed[ROW_POROSITY] |= c->prsity != m_prsity;
    m_upperMixed[ROW_DISPERSIVITY] |= c->al != m_al;
    // Compared only where the value is shown; otherwise the flag stays 0 and the show flag
    // decides.
    if (m_showRhob) m_upperMixed[ROW_BULK_DENSITY] |= c->rhob != m_rhob;
    if (m_showPrsity2) m_upperMixed[ROW_IMMOBILE_POROSITY] |= c->prsity2 != m_prsity2;
    for (int k = 0; k < m_parameterRows; ++k)
      m_upperMixed[ROW_FIRST_PARAMETER + k] |= entry(c->reactionParams(), k) != m_params[k];
  }
  for (int r = ROW_ICBUND; r < rows; ++r) {
    // The row stays in the table with its title, but its value is left blank.
    if ((r == ROW_BULK_DENSITY && !m_showRhob) || (r == ROW_IMMOBILE_POROSITY && !m_showPrsity2)) continue;
    ShowUpper(r);
  }
  m_upper->SetItemText(ROW_HTOP, 2, unitsText(kLengthUnits));
  m_upper->SetItemText(ROW_BULK_DENSITY, 2, unitsText(kDensityUnits));
  m_upper->resizeColumnToContents(0);
  m_upper->setColumnWidth(1, 100);
  m_upper->resizeColumnToContents(2);
  for (int r = 0; r < ROW_FIRST_PARAMETER; ++r) m_upper->setRowHeight(r, 18);
  m_upper->Refresh();
}

// Columns run in the order species, populations, reducers, and m_startConc, the mixed flags and
// the table all follow it. Table column c is entry c - 1 in the lists, since column 0 holds the
// titles.
void CDlgCellPropertiesMT3D::FillLower(const mtcellrec& first) {
  const mtsimulationrec& sim = mtSimulation();
  std::vector<std::string> titles;
  mtGetSpeciesNameList(kGridLayersDialog, true, titles);
  m_species = mtGetNumSpecies();
  m_mobile = mtGetNumMobileSpecies();
  const bool definition = sim.flavour == kSeam3d && mtSeam3DDefineSpecies().has_value();
  m_reducers = definition && sim.packages[mtpkg::rdp] ? 2 : 0;
  // The populations are what remains of the title list: 9 titles with 4 species and 2 reducers
  // leave 3 populations.
  m_populations = static_cast<int>(titles.size()) - m_species - m_reducers;
  // Mobile species come first, so an index below m_mobile means mobile. With 5 species, 3 of them
  // mobile, indexes 3 and 4 are marked immobile.
  for (int s = 0; s < m_species; ++s) titles[s] += s < m_mobile ? " (mobile)" : " (immobile)";
  const int columns = static_cast<int>(titles.size());

  m_startConc.clear();
  for (int s = 0; s < m_species; ++s) m_startConc.push_back(entry(first.sconc(), s));
  for (int p = 0; p < m_populations; ++p) m_startConc.push_back(entry(first.populations(), p));
  for (int q = 0; q < m_reducers; ++q) m_startConc.push_back(first.dechlorinators[q]);
  // The lists always get one entry per mobile species, also in modes that load nothing, so their
  // length can serve as the column limit in ShowLower and OnEndEdit.
  for (std::vector<double>* list : {&m_srconc, &m_sp1, &m_sp2, &m_rc1, &m_rc2}) list->assign(m_mobile, 0.0);
  for (int s = 0; s < m_mobile; ++s) {
    if (m_mode == MODE_NONE) break;
    m_sp1[s] = entry(first.sp1(), s), m_sp2[s] = entry(first.sp2(), s);
    // In RT3D mode these three stay 0; LowerApplies rules out their rows there, so the zeros are
    // neither shown nor written.
    if (m_mode == MODE_MT3DMS)
      m_srconc[s] = entry(first.srconc(), s), m_rc1[s] = entry(first.rc1(), s), m_rc2[s] = entry(first.rc2(), s);
  }

  m_lower->SetRowCount(1);
  // Two more than the data columns: the titles at the left and the units at the right.
  m_lower->SetColumnCount(columns + 2);
  m_lower->SetFixedRowCount(1);
  m_lower->SetFixedColumnCount(1);
  for (int r = ROW_START_CONC; r < LOWER_ROWS; ++r)
    for (int c = 1; c <= columns; ++c) cellPropertiesMT3DSetKind(m_lower, r, c, SHEET_REAL);
  m_lower->SetRowCount(LOWER_ROWS);
  m_lower->SetItemText(0, 0, "Item");
  for (int c = 0; c < columns; ++c) m_lower->SetItemText(0, c + 1, titles[c]);
  m_lower->SetItemText(0, columns + 1, "Units");
  for (int r = ROW_START_CONC; r < LOWER_ROWS; ++r) m_lower->SetItemText(r, 0, kLowerTitles[r]);

  m_lowerMixed.assign(LOWER_ROWS, std::vector<unsigned char>(static_cast<std::size_t>(columns), 0));
  for (std::size_t n = 1; n < m_cells.size(); ++n) {
    const mtcellrec* c = transportOf(m_cells[n]);
    if (!c) continue;
    for (int j = 0; j < columns; ++j) {
      // With 4 species and 3 populations, index 5 is population 1 and index 7 is the first
      // dechlorinator. WriteCell splits the index in the same way.
      const double start = j < m_species                   ? entry(c->sconc(), j)
                           : j < m_species + m_populations ? entry(c->populations(), j - m_species)
                                                           : c->dechlorinators[j - m_species - m_populations];
      m_lowerMixed[ROW_START_CONC][j] |= start != m_startConc[j];
    }
    // Only mobile species have sorption and rate values, and without a reaction mode there is
    // nothing to compare.
    for (int s = 0; s < m_mobile && m_mode != MODE_NONE; ++s) {
      m_lowerMixed[ROW_SORPTION1][s] |= entry(c->sp1(), s) != m_sp1[s];
      m_lowerMixed[ROW_SORPTION2][s] |= entry(c->sp2(), s) != m_sp2[s];
      if (m_mode != MODE_MT3DMS) continue;
      m_lowerMixed[ROW_SORBED][s] |= entry(c->srconc(), s) != m_srconc[s];
      m_lowerMixed[ROW_RATE_DISSOLVED][s] |= entry(c->rc1(), s) != m_rc1[s];
      m_lowerMixed[ROW_RATE_SORBED][s] |= entry(c->rc2(), s) != m_rc2[s];
    }
  }
  // Starting concentrations are shown for every column; the other rows are filled only where they
  // apply and stay blank elsewhere.
  for (int c = 1; c <= columns; ++c) {
    ShowLower(ROW_START_CONC, c);
    for (int r = ROW_SORBED; r < LOWER_ROWS; ++r)
      if (LowerApplies(r, c)) ShowLower(r, c);
  }
  const bool sorptionUnits = m_sorption == 1 || m_sorption == 3 || m_sorption == 4;
  // Indexed by row. The units of the two sorption constants depend on the sorption type; where
  // none fits, id 0 leaves the cell blank.
  const int units[] = {0, kConcentrationUnits, kConcentrationUnits, sorptionUnits ? kSorptionUnits : 0,
                       m_sorption == 4 ? kPerTimeUnits : 0, kPerTimeUnits, kPerTimeUnits};
  for (int r = ROW_START_CONC; r < LOWER_ROWS; ++r) m_lower->SetItemText(r, columns + 1, unitsText(units[r]));
  m_lower->resizeColumnToContents(0);
  for (int c = 1; c <= columns + 1; ++c) m_lower->setColumnWidth(c, 100);
  m_lower->resizeColumnToContents(columns + 1);
  // Species names with their "(immobile)" may be wider than the values.
  m_lower->WidenColumnsToTitles();
  for (int r = 0; r < LOWER_ROWS; ++r) m_lower->setRowHeight(r, 18);
  m_lower->Refresh();
}

// Decides what is shown, editable and written in the lower table, so the three stay in agreement.
// Columns count from 1, and those past the mobile species have a starting concentration only.
bool CDlgCellPropertiesMT3D::LowerApplies(int row, int column) const {
  if (row == ROW_START_CONC) return true;
  if (column > m_mobile) return false;
  const mtsimulationrec& sim = mtSimulation();
  switch (row) {
    case ROW_SORBED:
      // MODE_MT3DMS is set only when the MT3DMS reaction package exists, so testing the mode first
      // guards the access that follows.
      return m_mode == MODE_MT3DMS && sim.mt3dmsReaction->specifyInitialPhase && m_sorption != 4 && m_sorption != 5;
    case ROW_SORPTION1: return m_mode != MODE_NONE && m_sorption != 0;
    case ROW_SORPTION2: return m_mode != MODE_NONE && m_sorption != 0 && m_sorption != 1;
    // The rows left are the two rate constants, which need a kinetic reaction.
    default: return m_mode == MODE_MT3DMS && sim.mt3dmsReaction->kineticReaction != 0;
  }
}

// Locks the fixed value rows and the units column, then unlocks what the simulation's settings
// allow. ICBUND and the reaction parameters are not locked here.
void CDlgCellPropertiesMT3D::EnableUpper() {
  const mtsimulationrec& sim = mtSimulation();
  for (int r = ROW_HTOP; r <= ROW_IMMOBILE_POROSITY; ++r) setReadOnly(m_upper, r, 1, true);
  for (int r = 0; r < m_upper->GetRowCount(); ++r) setReadOnly(m_upper, r, 2, true);
  // HTOP can be edited if at least one selected cell lies in layer 1 and the simulation does not
  // take HTOP from the cell tops.
  bool inTopLayer = false;
  for (const gridcellrec* cell : m_cells) {
    int i = 0, j = 0, k = 0;
    geGet3DCellIJK(static_cast<int>(cell->id()), &i, &j, &k, -1, -1, -1);
    inTopLayer = inTopLayer || k == 1;
  }
  if (sim.basic && !sim.basic->htopEqualsTop && inTopLayer) setReadOnly(m_upper, ROW_HTOP, 1, false);
  // With materials in use, porosity and dispersivity stay locked. Dispersivity needs the
  // dispersion package as well.
  if (!sim.useMaterials) {
    setReadOnly(m_upper, ROW_POROSITY, 1, false);
    if (sim.dispersion) setReadOnly(m_upper, ROW_DISPERSIVITY, 1, false);
  }
  if (m_showRhob) setReadOnly(m_upper, ROW_BULK_DENSITY, 1, false);
  if (m_showPrsity2) setReadOnly(m_upper, ROW_IMMOBILE_POROSITY, 1, false);
}

void CDlgCellPropertiesMT3D::EnableLower() {
  // Without species the cell values have the page to themselves.
  m_lower->setVisible(m_species > 0);
  if (m_species == 0) return;
  // Leaves out the title and units columns, which frame the data columns.
  const int columns = m_lower->GetColumnCount() - 2;
  for (int r = 0; r < LOWER_ROWS; ++r) setReadOnly(m_lower, r, columns + 1, true);
  for (int c = 1; c <= columns; ++c)
    for (int r = ROW_SORBED; r < LOWER_ROWS; ++r) setReadOnly(m_lower, r, c, !LowerApplies(r, c));
}

// A position without a cell counts as read-only. The const_cast is there because the table is
// const here; the cell's state is only read.
bool CDlgCellPropertiesMT3D::ReadOnly(const CSpreadSheetZELT* table, int row, int column) const {
  const CGridCell* cell = const_cast<CSpreadSheetZELT*>(table)->GetCell(row, column);
  return !cell || cell->IsReadOnly();
}

// Null for ICBUND, which is an integer, and for rows past the last parameter. The first parameter
// row gives k = 0.
double* CDlgCellPropertiesMT3D::UpperDouble(int row) {
  switch (row) {
    case ROW_HTOP: return &m_htop;
    case ROW_POROSITY: return &m_prsity;
    case ROW_DISPERSIVITY: return &m_al;
    case ROW_BULK_DENSITY: return &m_rhob;
    case ROW_IMMOBILE_POROSITY: return &m_prsity2;
    default: {
      const int k = row - ROW_FIRST_PARAMETER;
      return k >= 0 && k < m_parameterRows ? &m_params[k] : nullptr;
    }
  }
}

std::vector<double>* CDlgCellPropertiesMT3D::LowerList(int row) {
  // Forwards to the const overload so the row mapping exists once. Casting const away is valid
  // because this object is not const here.
  return const_cast<std::vector<double>*>(std::as_const(*this).LowerList(row));
}

const std::vector<double>* CDlgCellPropertiesMT3D::LowerList(int row) const {
  switch (row) {
    case ROW_START_CONC: return &m_startConc;
    case ROW_SORBED: return &m_srconc;
    case ROW_SORPTION1: return &m_sp1;
    case ROW_SORPTION2: return &m_sp2;
    case ROW_RATE_DISSOLVED: return &m_rc1;
    case ROW_RATE_SORBED: return &m_rc2;
    default: return nullptr;
  }
}

void CDlgCellPropertiesMT3D::ShowUpper(int row) {
  // A mixed row stays blank; OnBeginEdit clears the flag before it calls this.
  if (m_upperMixed[row]) return;
  const double* value = UpperDouble(row);
  // ICBUND has no double, so value is null for it; the row test keeps the pointer from being read.
  m_upper->SetItemText(row, 1, row == ROW_ICBUND ? std::to_string(m_icbund) : ouFormatReal(*value, -1, 15, 0));
}

void CDlgCellPropertiesMT3D::ShowLower(int row, int column) {
  const std::vector<double>* list = LowerList(row);
  // The reaction lists are only m_mobile long, so columns of immobile species, populations and
  // reducers end here for those rows.
  if (m_lowerMixed[row][column - 1] || !list || column > static_cast<int>(list->size())) return;
  m_lower->SetItemText(row, column, ouFormatReal((*list)[column - 1], -1, 15, 0));
}

int CDlgCellPropertiesMT3D::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Notifications from any other grid are ignored.
  auto* table = grid == m_upper ? m_upper : grid == m_lower ? m_lower : nullptr;
  if (!table) return 0;
  if (code == GRID_BEGIN_EDIT) OnBeginEdit(table, row, column);
  if (code == GRID_END_EDIT || code == GRID_CELL_CHANGED) OnEndEdit(table, row, column);
  return 0;
}

// Starting to edit a mixed entry shows the first cell's value and clears the flag. OK then writes
// it into all the cells, even if the user leaves the text unchanged.
void CDlgCellPropertiesMT3D::OnBeginEdit(CSpreadSheetZELT* table, int row, int column) {
  if (table == m_upper && column == 1 && row >= ROW_ICBUND && row < m_upper->GetRowCount() && m_upperMixed[row]) {
    m_upperMixed[row] = 0;
    ShowUpper(row);
  }
  // The units column is last and has no mixed flag, so the column test keeps the index within the
  // flags.
  const int columns = m_lower->GetColumnCount() - 2;
  if (table == m_lower && column >= 1 && column <= columns && row >= ROW_START_CONC && row < LOWER_ROWS &&
      m_lowerMixed[row][column - 1]) {
    m_lowerMixed[row][column - 1] = 0;
    ShowLower(row, column);
  }
}

void CDlgCellPropertiesMT3D::OnEndEdit(CSpreadSheetZELT* table, int row, int column) {
  double value = 0.0;
  // Text that is not a number, including a blank mixed entry, leaves the stored value as it was.
  if (scanDouble(table->GetItemText(row, column), value) != ScanResult::Converted) return;
  if (table == m_upper && column == 1) {
    // The fraction is dropped, so 1.9 is stored as 1. UpperDouble then gives null for this row and
    // nothing more is stored.
    if (row == ROW_ICBUND) m_icbund = static_cast<int>(value);
    if (double* d = UpperDouble(row)) *d = value;
  }
  if (table == m_lower && column >= 1 && row >= ROW_START_CONC && row < LOWER_ROWS)
    if (std::vector<double>* list = LowerList(row); list && column <= static_cast<int>(list->size()))
      (*list)[column - 1] = value;
}

// Copies the page's values into one cell. A mixed entry is skipped unless all is set, and
// icbundChanged is only ever raised, so one flag can gather the result over many cells.
void CDlgCellPropertiesMT3D::WriteCell(mtcellrec& c, bool all, bool& icbundChanged) const {
  const auto write = [all](unsigned char mixed) { return all || !mixed; };
  // Compared before writing, so OK without a real change does not make OnOK drop the grid's active
  // cell data.
  if (write(m_upperMixed[ROW_ICBUND]) && c.icbund != m_icbund) {
    c.icbund = m_icbund;
    icbundChanged = true;
  }
  if (write(m_upperMixed[ROW_HTOP])) c.htop = m_htop;
  if (write(m_upperMixed[ROW_POROSITY])) c.prsity = m_prsity;
  if (write(m_upperMixed[ROW_DISPERSIVITY])) c.al = m_al;
  // A value whose row is not shown is left alone in the cell, even when all is set.
  if (m_showRhob && m_mode != MODE_NONE && write(m_upperMixed[ROW_BULK_DENSITY])) c.rhob = m_rhob;
  if (m_showPrsity2 && m_mode == MODE_MT3DMS && write(m_upperMixed[ROW_IMMOBILE_POROSITY])) c.prsity2 = m_prsity2;
  for (int k = 0; k < m_parameterRows; ++k)
    if (write(m_upperMixed[ROW_FIRST_PARAMETER + k]) && k < static_cast<int>(c.reactionParams().size()))
      c.reactionParams()[k] = m_params[k];
  for (int j = 0; j < static_cast<int>(m_startConc.size()); ++j) {
    if (!write(m_lowerMixed[ROW_START_CONC][j])) continue;
    // The index is turned back into the list it was loaded from: with 4 species and 3 populations,
    // entry 6 goes to population 2.
    if (j < m_species)
      store(c.sconc(), j, m_startConc[j]);
    else if (j < m_species + m_populations)
      store(c.populations(), j - m_species, m_startConc[j]);
    else
      c.dechlorinators[j - m_species - m_populations] = m_startConc[j];
  }
  for (int s = 0; s < m_mobile; ++s)
    for (int r = ROW_SORBED; r < LOWER_ROWS; ++r) {
      // LowerApplies counts columns from 1 and the flags from 0, hence s + 1 beside [s]. Values of
      // rows that do not apply keep what the cell had.
      if (!LowerApplies(r, s + 1) || !write(m_lowerMixed[r][s])) continue;
      using List = std::vector<double>& (mtcellrec::*)();
      // Indexed by row and in the same order as LowerList; the two null entries are never reached,
      // because the loop starts at ROW_SORBED.
      static const List kLists[] = {nullptr, nullptr, &mtcellrec::srconc, &mtcellrec::sp1,
                                    &mtcellrec::sp2, &mtcellrec::rc1, &mtcellrec::rc2};
      const List list = kLists[r];
      store((c.*list)(), s, (*LowerList(r))[s]);
    }
}

void CDlgCellPropertiesMT3D::OnOK() {
  // A single cell has nothing to differ from, so its values are written whatever the flags say.
  const bool all = m_cells.size() == 1;
  bool icbundChanged = false;
  for (gridcellrec* cell : m_cells)
    if (mtcellrec* c = transportOf(cell)) WriteCell(*c, all, icbundChanged);
  mtsimulationrec& sim = mtSimulation();
  // Once OK is given the packages no longer count as new or default, even if no value was changed.
  if (sim.basic) sim.basic->isNew = false;
  if (sim.dispersion) sim.dispersion->isDefault = 0;
  // Active cells and boundary lists are dropped only if some cell's ICBUND really changed; the
  // display below is marked every time.
  if (icbundChanged) {
    ge3DGrid().activeCells.clear();
    ge3DGrid().boundaryListsCurrent = 0;
  }
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  CPropertyPageZELT::OnOK();
}
