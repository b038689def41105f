/*
 * Edits the values of many cell arrays at once for the selected grid cells. The constructor reads
 * one value per array and notes whether the cells disagree; disagreeing values are shown blank.
 * The edits and the two tables then change only these single values, and OnOK spreads the
 * filled-in ones over the selected cells in the dialog's own copies. The command moves those
 * copies back into the simulation after OK. Fifteen values share one index across fieldArrays,
 * m_values and m_mixed, while the NAPL values are kept in vectors with one element per species.
 */
#include "models/utchem/ui/CDlgUtCellAtts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "edit/selection/GridSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemSheetNumbers.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_CELL_PROPERTIES = 1386, IDC_POROSITY = 4, IDC_KX = 6, IDC_ENDPOINT = 9, IDC_ENDPOINT_UNITS = 10,
  IDC_EXPONENT = 12, IDC_PRESSURE = 14, IDC_PRESSURE_UNITS = 15, IDC_WATER_SAT = 24, IDC_NAPL_TABLE = 1785,
  IDC_PHASE_TABLE = 3022,
};
// The position of an id here is also its index in m_values, m_mixed and the first six entries of
// fieldArrays, so the three orders must change together.
constexpr int kEditIds[6] = {IDC_POROSITY, IDC_KX, IDC_ENDPOINT, IDC_EXPONENT, IDC_PRESSURE, IDC_WATER_SAT};
constexpr int kEditCount = 6;

// The value at a cell; null when the cell lies outside the array (the grid changed since).
double* valueAt(chcellarray& array, const chcellindex& cell) {
  // Indexes run from 1 in the cell and from 0 in the array, which is nested by layer, column and
  // row: layer 2, column 3, row 1 is array[1][2][0]. A zero index wraps to a huge number here, but
  // the tests below reject it before anything is accessed.
  const auto k = static_cast<std::size_t>(cell.layer - 1), c = static_cast<std::size_t>(cell.column - 1),
             r = static_cast<std::size_t>(cell.row - 1);
  // Each size is checked before the next level is entered, so layers and columns of unequal length
  // are handled.
  if (cell.layer < 1 || cell.column < 1 || cell.row < 1 || k >= array.size() || c >= array[k].size() ||
      r >= array[k][c].size())
    return nullptr;
  return &array[k][c][r];
}

// The first cell's value (0 when it has none) and whether any other cell disagrees with it.
double firstValue(chcellarray& array, const std::vector<chcellindex>& cells, bool& mixed) {
  // Values 0.2, 0.2 and 0.3 give 0.2 with mixed set. The comparison is exact, so even a tiny
  // difference counts. Cells outside the array are skipped, and if the first cell is outside, the
  // others are compared with 0.
  mixed = false;
  const double* first = cells.empty() ? nullptr : valueAt(array, cells.front());
  const double value = first ? *first : 0.0;
  for (const chcellindex& cell : cells) {
    const double* v = valueAt(array, cell);
    if (v && *v != value) mixed = true;
  }
  return value;
}

// Cells that lie outside the array are passed over silently; the array is never enlarged.
void writeValue(chcellarray& array, const std::vector<chcellindex>& cells, double value) {
  for (const chcellindex& cell : cells)
    if (double* v = valueAt(array, cell)) *v = value;
}

// The row and column counts include the fixed header row and the fixed name column, so three
// phases need four rows.
void makeTable(CSpreadSheetZELT* sheet, int columns, int rows, std::initializer_list<const char*> headers) {
  sheet->SetColumnCount(columns);
  sheet->SetRowCount(rows);
  sheet->SetFixedRowCount(1);
  sheet->SetFixedColumnCount(1);
  int c = 0;
  for (const char* header : headers) sheet->SetItemText(0, c++, header);
}

}  // namespace

CDlgUtCellAtts::CDlgUtCellAtts(const chphysrec& physicalCopy, const chreservoirrec& reservoirCopy,
                               const std::vector<chspeciesrec>& naplCopy, std::vector<chcellindex> cells, int IUNIT,
                               QWidget* parent)
    : CDialogZELT(IDD_CELL_PROPERTIES, parent),
      physical(physicalCopy),
      reservoir(reservoirCopy),
      napl(naplCopy),
      m_cells(std::move(cells)),
      m_IUNIT(IUNIT),
      m_phases(new CSpreadSheetZELT(this)),
      m_napls(new CSpreadSheetZELT(this)) {
  setWindowTitle("Cell Properties");
  setKitControlId(m_phases, IDC_PHASE_TABLE);
  setKitControlId(m_napls, IDC_NAPL_TABLE);
  const auto arrays = fieldArrays();
  // The arrays belong to the dialog's copies, so reading here and writing in OnOK never touch the
  // simulation itself.
  for (int f = 0; f < kFieldCount; ++f) m_values[f] = firstValue(*arrays[f], m_cells, m_mixed[f]);
  for (chspeciesrec& s : napl) {
    bool mixed = false;
    // One element is added to each of the four vectors per species, which makes the species' index
    // valid in all of them.
    m_concentration.push_back(firstValue(s.COI, m_cells, mixed));
    m_concentrationMixed.push_back(mixed);
    m_kd.push_back(firstValue(s.Kd, m_cells, mixed));
    m_kdMixed.push_back(mixed);
  }

  auto* fields = new QGridLayout;
  constexpr const char* kCaptions[kEditCount] = {"Porosity:", "Kx:", "Capillary pressure endpoint:",
                                                 "Capillary pressure exponent:", "Initial pressure:",
                                                 "Initial water saturation:"};
  for (int e = 0; e < kEditCount; ++e) {
    fields->addWidget(new QLabel(kCaptions[e], this), e, 0);
    fields->addWidget(new CEditZELTFloat(kEditIds[e], this), e, 1);
  }
  auto* kxUnits = new QLabel("(mdarcy)", this);
  auto* endpointUnits = new QLabel("(psi*darcies^.5)", this);
  auto* pressureUnits = new QLabel("(psia)", this);
  setKitControlId(endpointUnits, IDC_ENDPOINT_UNITS);
  setKitControlId(pressureUnits, IDC_PRESSURE_UNITS);
  fields->addWidget(kxUnits, 1, 2);
  fields->addWidget(endpointUnits, 2, 2);
  fields->addWidget(pressureUnits, 4, 2);

  makeTable(m_phases, 4, 4, {"Phase", "Residual Sat.", "Kr endpoint", "Kr exponent"});
  constexpr const char* kPhases[3] = {"Aqueous", "Oleic", "Microemulsion"};
  for (int p = 0; p < 3; ++p) m_phases->SetItemText(p + 1, 0, kPhases[p]);
  const int naplCount = static_cast<int>(napl.size());
  // Without any NAPL the table consists of its header row alone, and the loops over its rows do
  // nothing.
  makeTable(m_napls, 3, naplCount + 1, {"NAPL", "Init. conc.", "Kd"});
  for (int n = 0; n < naplCount; ++n) m_napls->SetItemText(n + 1, 0, chGetSpeciesName(napl[n], false));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(m_napls, 1);
  layout->addWidget(m_phases);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Returns pointers into the dialog's members, valid only as long as the dialog. The first six
// follow kEditIds; then come three per phase in the column order of the phase table: residual
// saturation, endpoint, exponent.
std::array<chcellarray*, CDlgUtCellAtts::kFieldCount> CDlgUtCellAtts::fieldArrays() {
  chrelpermrec& k = physical.relPerm;
  return {&reservoir.POR,  &reservoir.PERMX, &physical.capPressure.CPC, &physical.capPressure.EPC,
          &reservoir.P,    &reservoir.SWI,   &k.S1RW,
          &k.P1RW,         &k.E1W,           &k.S2RW,
          &k.P2RW,         &k.E2W,           &k.S3RW,
          &k.P3RW,         &k.E3W};
}

bool CDlgUtCellAtts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Only the labels change with the unit system; the values are shown as stored, without
  // conversion.
  if (m_IUNIT == 1) {
    dlgSetItemText(this, IDC_ENDPOINT_UNITS, "(kPa*(u*m^2)^.5)");
    dlgSetItemText(this, IDC_PRESSURE_UNITS, "(kPa)");
  }
  // Blanking follows the base initialisation, so that the first cell's value does not remain in an
  // edit whose cells disagree.
  for (int e = 0; e < kEditCount; ++e)
    if (m_mixed[e]) dlgSetItemText(this, kEditIds[e], "");
  for (int row = 1; row < m_phases->GetRowCount(); ++row)
    for (int column = 1; column < 4; ++column) m_phases->SetItemText(row, column, shownText(m_phases, row, column));
  for (int row = 1; row < m_napls->GetRowCount(); ++row)
    for (int column = 1; column < 3; ++column) m_napls->SetItemText(row, column, shownText(m_napls, row, column));
  return result;
}

// Points value at the member behind a table cell, so callers can both read and change it. Row 2,
// column 3 of the phase table gives 6 + 3 * 1 + 2 = 11, which is E2W in fieldArrays. In the NAPL
// table column 1 is the concentration and column 2 is Kd. The pointers stay valid because the
// vectors are not resized after construction.
bool CDlgUtCellAtts::storedTableValue(QWidget* grid, int row, int column, double*& value) {
  if (row < 1 || column < 1) return false;
  if (grid == m_phases && row <= 3 && column <= 3) {
    value = &m_values[kEditCount + 3 * (row - 1) + (column - 1)];
    return true;
  }
  if (grid == m_napls && row <= static_cast<int>(napl.size()) && column <= 2) {
    value = column == 1 ? &m_concentration[row - 1] : &m_kd[row - 1];
    return true;
  }
  return false;
}

// The stored value, or an empty text while the cells still disagree on it.
std::string CDlgUtCellAtts::shownText(QWidget* grid, int row, int column) {
  double* value = nullptr;
  if (!storedTableValue(grid, row, column, value)) return "";
  const bool mixed = grid == m_phases ? m_mixed[kEditCount + 3 * (row - 1) + (column - 1)]
                                      : (column == 1 ? m_concentrationMixed : m_kdMixed)[row - 1];
  return mixed ? "" : chSheetReal(*value);
}

// A number replaces the stored value; an empty cell stays unapplied; any other text is refused,
// which puts the old text back.
int CDlgUtCellAtts::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Only the end of an edit matters; every other notification gets 0, as do the fixed cells.
  if (code != GRID_END_EDIT) return 0;
  double* value = nullptr;
  if (!storedTableValue(grid, row, column, value)) return 0;
  const std::string text = static_cast<CSpreadSheetZELT*>(grid)->GetItemText(row, column);
  if (text.find_first_not_of(" \t") == std::string::npos) return 0;
  // On success the number goes straight into the stored value, though no cell array changes before
  // OK.
  return chReadSheetReal(text, *value) ? 0 : -1;
}

void CDlgUtCellAtts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (int e = 0; e < kEditCount; ++e) dlgDDXDouble(dx, kEditIds[e], m_values[e], -1);
}

void CDlgUtCellAtts::OnOK() {
  const auto blank = [](const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; };
  // Notes for each of the fifteen fields whether OK will write it, using the same index as
  // m_values.
  std::array<bool, kFieldCount> applied{};
  for (int e = 0; e < kEditCount; ++e) {
    auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, kEditIds[e]));
    applied[e] = edit && !blank(edit->text().toStdString());
    if (!applied[e]) dlgSetItemText(this, kEditIds[e], "0");
  }
  std::vector<bool> concentrationApplied, kdApplied;
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) {
      double* value = nullptr;
      const std::string text = m_phases->GetItemText(row, column);
      const int f = kEditCount + 3 * (row - 1) + (column - 1);
      // The order of the tests matters: the text must not be blank and the cell must be known
      // before value is used for the number. Text that is not a number leaves the field unapplied.
      applied[f] = !blank(text) && storedTableValue(m_phases, row, column, value) && chReadSheetReal(text, *value);
    }
  for (int row = 1; row <= static_cast<int>(napl.size()); ++row)
    for (int column = 1; column <= 2; ++column) {
      double* value = nullptr;
      const std::string text = m_napls->GetItemText(row, column);
      // The inner loop adds exactly one flag per column and row, so element n of each vector
      // belongs to species n, as the write loop below expects.
      const bool on = !blank(text) && storedTableValue(m_napls, row, column, value) && chReadSheetReal(text, *value);
      (column == 1 ? concentrationApplied : kdApplied).push_back(on);
    }
  // This brings the six edits into m_values through DoDataExchange. If it fails, the dialog stays
  // open and none of the cell arrays has been written.
  if (!UpdateData(true)) return;
  const auto arrays = fieldArrays();
  for (int f = 0; f < kFieldCount; ++f)
    if (applied[f]) writeValue(*arrays[f], m_cells, m_values[f]);
  for (std::size_t n = 0; n < napl.size(); ++n) {
    if (concentrationApplied[n]) writeValue(napl[n].COI, m_cells, m_concentration[n]);
    if (kdApplied[n]) writeValue(napl[n].Kd, m_cells, m_kd[n]);
  }
  EndDialog(1);
}

bool chCellPropertiesCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  const std::vector<gridcellrec*> selected = seGetSelectedGridCells();
  if (selected.empty()) {
    utMessage(MSG_WARNING, "Must first select cells to edit attributes ");
    return false;
  }
  // Fitting precedes the copying, so the dialog works on arrays that have already been fitted. It
  // acts on the simulation itself and therefore remains after Cancel.
  chFitSpeciesArrays(*sim);
  std::vector<chcellindex> cells;
  // The grid's k, j and i become layer, column and row in that order, and the dialog keeps these
  // numbers rather than pointers to the cells.
  for (const gridcellrec* cell : selected) cells.push_back({cell->k(), cell->j(), cell->i()});
  CDlgUtCellAtts dialog(sim->physical, sim->reservoir, sim->napl, std::move(cells), sim->title.IUNIT);
  if (dialog.DoModal() != 1) return false;
  // The dialog is not used again after this, so its large arrays can be moved instead of copied.
  sim->napl = std::move(dialog.napl);
  sim->reservoir = std::move(dialog.reservoir);
  sim->physical = std::move(dialog.physical);
  return true;
}
