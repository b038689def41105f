/*
 * Edits the wells and the concentrations injected through them, on working copies of the well list
 * and of the species. The grid shows one well per row and the panel below shows the series of the
 * selected well, phase and component. A well is known by its index, which also selects its entry
 * in the species' injected lists, so inserting or deleting a well must change both together. Grid
 * edits are written to the copy and the whole grid is then rebuilt from it. The command stores
 * wells and species after OK.
 */
#include "models/utchem/ui/CDlgUtWells.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <set>

#include "base/Messages.h"
#include "base/text/UniqueName.h"
#include "core/project/ProjectState.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "data/series/ui/DlgXYSeries.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/UtchemWellSeries.h"
#include "models/utchem/ui/UtchemSpeciesTable.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int IDD_WELLS = 1409, IDC_GRID = 1783, IDC_NEW = 124, IDC_DELETE = 17, IDC_COPY = 1003, IDC_PHASES = 26,
              IDC_RATE = 46, IDC_RATE_UNITS = 20200, IDC_COMPONENTS = 32, IDC_CONCENTRATION = 1805,
              IDC_CONCENTRATION_UNITS = 20500;
// The order is shared with kUtWellsHeaders and with the cells array in fillGrid(); a new column
// has to be placed alike in all three.
enum { COL_ID, UT_WELLS_COL_NAME, COL_TYPE, COL_ROW, COL_COL, COL_FIRST, COL_LAST, COL_PRESSURE, COL_RADIUS, COL_SKIN, UT_WELLS_COLS };
const char* const kUtWellsHeaders[UT_WELLS_COLS] = {"ID",          "Name",      "Type",     "Row",    "Col",        "Start layer",
                                    "End layer",   "Pressure",  "Radius",   "Skin factor"};
// The index is the value stored in well.type. applyCell() finds it again by comparing the text,
// and other code tests the numbers directly, so reordering these strings would change the meaning
// of stored wells.
const char* const kTypes[4] = {"Rate constrained injection well", "Pressure constrained production well",
                               "Pressure constrained injection well", "Rate constrained production well"};
const char* const kPhases[3] = {"aqueous", "oleic", "microemulsion"};
constexpr const char* kError = "Unhandled error in UtWells dialog";
constexpr const char* kTransient = "<transient>";

// Fifteen significant digits hide binary rounding: 0.1 is shown as 0.1 and not as
// 0.10000000000000001. The longest result, with sign, point and exponent, fits in the buffer.
std::string real(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

bool pressureConstrained(int type) { return type == 1 || type == 2; }

const char* concentrationUnit(int kind) {
  // Relies on the order of the kinds: CH_NAPL and whatever is numbered after it is given in mg/l.
  // The two ions are tested next and the rest are volume fractions.
  if (kind >= CH_NAPL) return "mg/l";
  if (kind == CH_CHLORIDE || kind == CH_CALCIUM) return "meq/l";
  return "VF";
}

}  // namespace

CDlgUtWells::CDlgUtWells(chsimrec& sim, QWidget* parent)
    : CDialogZELT(IDD_WELLS, parent),
      m_sim(sim),
      m_wells(sim.wells),
      m_grid(new CSpreadSheetZELT(this)),
      m_phases(new CListBoxZELT(IDC_PHASES, this)),
      m_components(new CListBoxZELT(IDC_COMPONENTS, this)),
      m_rate(new CButtonXYSeries(IDC_RATE, this)),
      m_concentration(new CButtonXYSeries(IDC_CONCENTRATION, this)),
      m_rateUnits(new QLabel(this)),
      m_concentrationUnits(new QLabel("( )", this)) {
  setWindowTitle("Wells");
  // Needed before the first fillGrid(), which creates missing pressure schedules on these times.
  m_times = chGetInjectionTimes(m_sim.time);
  m_rateUnits->setText(m_sim.title.IUNIT == 1 ? "m^3/d" : "ft^3/d");
  std::vector<chspeciesrec*> list;
  std::vector<std::string> names;
  chCollectSpecies(m_sim, list, nullptr, &names, false, nullptr);
  // The component list's row is used directly as an index into m_species, so the names and the
  // species have to stay in the same order.
  for (const chspeciesrec* s : list) m_species.push_back(*s);
  for (const std::string& name : names) m_components->addItem(QString::fromStdString(name));
  for (const char* phase : kPhases) m_phases->addItem(phase);
  m_nFlags |= 0x1;
  setKitControlId(m_grid, IDC_GRID);
  setKitControlId(m_rateUnits, IDC_RATE_UNITS);
  setKitControlId(m_concentrationUnits, IDC_CONCENTRATION_UNITS);
  auto* newButton = new CButtonZELT("New", IDC_NEW, this);
  auto* deleteButton = new CButtonZELT("Delete", IDC_DELETE, this);
  auto* copyButton = new CButtonZELT("Copy", IDC_COPY, this);
  connect(newButton, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(deleteButton, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(copyButton, &QPushButton::clicked, this, [this] { OnCopy(); });
  connect(m_phases, &QListWidget::currentRowChanged, this, [this] { updatePhasePanel(); });
  connect(m_components, &QListWidget::currentRowChanged, this, [this] { updatePhasePanel(); });
  // The series button runs the editor first; the copy then owns whatever series it ended with.
  connect(m_rate, &QPushButton::clicked, this, [this] {
    const int phase = m_phases->currentRow();
    if (m_selected >= 0 && phase >= 0) keepEditedSeries(m_rate, m_wells[m_selected].QI[phase]);
  });
  connect(m_concentration, &QPushButton::clicked, this, [this] {
    const int phase = m_phases->currentRow(), species = m_components->currentRow();
    // Besides a missing selection, this rejects a list row with no species behind it; the size
    // test below covers a species whose list has no entry for the well.
    if (m_selected < 0 || phase < 0 || species < 0 || species >= static_cast<int>(m_species.size())) return;
    std::vector<chownedseries>& list = m_species[species].injected[phase];
    if (m_selected < static_cast<int>(list.size())) keepEditedSeries(m_concentration, list[m_selected]);
  });
  auto* buttons = new QHBoxLayout;
  for (QWidget* b : std::initializer_list<QWidget*>{newButton, deleteButton, copyButton}) buttons->addWidget(b);
  buttons->addStretch();
  auto* phaseGroup = new QGroupBox("Phase properties for well", this);
  auto* panel = new QGridLayout(phaseGroup);
  panel->addWidget(new QLabel("Flow:", phaseGroup), 0, 0);
  panel->addWidget(m_phases, 1, 0, 3, 1);
  panel->addWidget(new QLabel("Q:", phaseGroup), 1, 1);
  panel->addWidget(m_rate, 1, 2);
  panel->addWidget(m_rateUnits, 1, 3);
  panel->addWidget(new QLabel("Components:", phaseGroup), 0, 4);
  panel->addWidget(m_components, 1, 4, 3, 1);
  panel->addWidget(new QLabel("Conc.:", phaseGroup), 1, 5);
  panel->addWidget(m_concentration, 1, 6);
  panel->addWidget(m_concentrationUnits, 1, 7);
  m_grid->SetColumnCount(UT_WELLS_COLS);
  // Row 0 holds the titles, so grid row r shows m_wells[r - 1].
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  auto type = std::make_unique<SpreadSheetCellKind>();
  type->column = COL_TYPE;
  type->kind = SHEET_COMBO;
  type->options.assign(std::begin(kTypes), std::end(kTypes));
  m_grid->SetColumnKind(std::move(type));
  for (int c : {COL_ROW, COL_COL, COL_FIRST, COL_LAST, COL_RADIUS, COL_SKIN}) {
    auto number = std::make_unique<SpreadSheetCellKind>();
    number->column = c;
    number->kind = c == COL_RADIUS || c == COL_SKIN ? SHEET_REAL : SHEET_INT;
    m_grid->SetColumnKind(std::move(number));
  }
  auto pressure = std::make_unique<SpreadSheetCellKind>();
  pressure->column = COL_PRESSURE;
  pressure->kind = SHEET_CURVE;
  pressure->options = {"<constant>", kTransient};
  m_grid->SetColumnKind(std::move(pressure));
  for (int c = 0; c < UT_WELLS_COLS; ++c) m_grid->SetItemText(0, c, kUtWellsHeaders[c]);
  m_grid->SetColumnWidth(COL_ID, 28);
  m_grid->SetColumnWidth(COL_TYPE, 145);
  for (int c : {COL_ROW, COL_COL, COL_FIRST, COL_LAST, COL_PRESSURE}) m_grid->SetColumnWidth(c, 50);
  for (int c : {UT_WELLS_COL_NAME, COL_RADIUS, COL_SKIN}) m_grid->SetColumnWidth(c, 80);
  m_grid->WidenColumnsToTitles();
  fillGrid();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  layout->addLayout(buttons);
  layout->addWidget(phaseGroup);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// The pointers lead into m_species and hold only while that vector is not resized. They are
// therefore collected afresh for each use.
std::vector<chspeciesrec*> CDlgUtWells::speciesPointers() {
  std::vector<chspeciesrec*> list;
  for (chspeciesrec& s : m_species) list.push_back(&s);
  return list;
}

// The rate follows the simulation's own unit system, not the project's units; the concentration
// label names the species' unit.
bool CDlgUtWells::GetUnitsText(int id, char* text) {
  if (id == IDC_CONCENTRATION_UNITS) return false;
  if (id != IDC_RATE_UNITS) return CDialogZELT::GetUnitsText(id, text);
  std::strcpy(text, m_sim.title.IUNIT == 1 ? "m^3/d" : "ft^3/d");
  return true;
}

bool CDlgUtWells::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  fillGrid();
  return result;
}

// Rebuilds the rows from m_wells, repairs the selection and refreshes the panel. It is the common
// last step after a change to the wells.
void CDlgUtWells::fillGrid() {
  const int n = static_cast<int>(m_wells.size());
  m_grid->SetRowCount(n + 1);
  for (int w = 0; w < n; ++w) {
    chwellrec& well = m_wells[w];
    const int row = w + 1;
    // A well without a pressure schedule gets one here, zero at the injection times, so that the
    // curve cell and the editor have a series to work on.
    if (well.PWF.id() < 0) well.PWF.reset(chNewScheduleSeries(m_times, 0.0));
    std::vector<double> pressure;
    xyGetYValues(well.PWF.id(), pressure);
    bool constant = true;
    // Equal values throughout count as constant: 100, 100, 100 is shown as one number, while 100,
    // 120, 100 is shown as a curve. With no values the loop does not run, the flag stays true and
    // the cell shows 0.
    for (double p : pressure) constant = constant && p == pressure.front();
    // An unknown type is shown as the first one, but the stored value is left alone. The pressure
    // text is blank because that cell is filled separately as a curve cell.
    const std::string cells[UT_WELLS_COLS] = {std::to_string(row),
                                     well.WELLNAME,
                                     kTypes[well.type >= 0 && well.type < 4 ? well.type : 0],
                                     std::to_string(well.JW),
                                     std::to_string(well.IW),
                                     std::to_string(well.IFIRST),
                                     std::to_string(well.ILAST),
                                     "",
                                     real(well.RW),
                                     real(well.SWELL)};
    for (int c = 0; c < UT_WELLS_COLS; ++c)
      if (c != COL_PRESSURE) m_grid->SetItemText(row, c, cells[c]);
    if (auto* cell = dynamic_cast<CGridCellFltXYCrv*>(m_grid->GetCell(row, COL_PRESSURE))) {
      cell->SetMode(constant ? CURVE_CONSTANT : CURVE_TRANSIENT);
      if (constant)
        cell->SetConstant(pressure.empty() ? 0.0 : pressure.front());
      else
        cell->SetCurveId(well.PWF.id());
    }
    // Pressure can be edited only for types 1 and 2. Just the read-only bit is changed, so the
    // cell's other state bits are kept.
    const unsigned state = m_grid->GetItemState(row, COL_PRESSURE);
    m_grid->SetItemState(row, COL_PRESSURE, pressureConstrained(well.type)
                                                ? state & ~static_cast<unsigned>(CELL_READONLY)
                                                : state | CELL_READONLY);
  }
  // With 3 wells a selection of 5 becomes 2, and with none it becomes -1. The next line selects
  // the first well if there are wells but no selection.
  if (m_selected >= n) m_selected = n - 1;
  if (n > 0 && m_selected < 0) m_selected = 0;
  m_grid->Refresh();
  updatePhasePanel();
}

void CDlgUtWells::Select(int well) {
  if (well < 0 || well >= static_cast<int>(m_wells.size())) return;
  m_selected = well;
  updatePhasePanel();
}

int CDlgUtWells::OnGridNotify(QWidget*, int code, int row, int column) {
  // The title row is skipped, so clicking it keeps the current well.
  if (row >= 1) Select(row - 1);
  if (code == GRID_CELL_CHANGED && column == COL_PRESSURE && row >= 1 && row <= static_cast<int>(m_wells.size())) {
    const auto* cell = dynamic_cast<const CGridCellFltXYCrv*>(m_grid->GetCell(row, column));
    // Choosing the transient mode opens the series editor. The call is queued because
    // EditPressure() refills the grid, which is still in the middle of sending this notification.
    if (cell && cell->GetMode() == CURVE_TRANSIENT)
      QMetaObject::invokeMethod(this, [this, row] { EditPressure(row - 1); }, Qt::QueuedConnection);
    return 0;
  }
  // The grid is refilled once its editor has closed.
  if (code == GRID_END_EDIT && row >= 1 && row <= static_cast<int>(m_wells.size()))
    QMetaObject::invokeMethod(this, [this, row, column] { applyCell(row, column); }, Qt::QueuedConnection);
  return 0;
}

void CDlgUtWells::applyCell(int row, int column) {
  // This runs from the event queue, so the row is checked again in case wells were removed since
  // the edit ended.
  if (row > static_cast<int>(m_wells.size())) return;
  std::string text = m_grid->GetItemText(row, column);
  std::string checked = text;
  // Rejected text blanks the cell and leaves the well as it was. OnOK() looks at the grid's text,
  // so a name blanked this way keeps the dialog from closing until the cell is filled.
  if (!ptValidateItemName(checked)) {
    ptWarnNameAllInvalid();
    m_grid->SetItemText(row, column, "");
    m_grid->setFocus();
    return;
  }
  if (ptRemoveInvalidNameChars(checked) > 0) {
    ptWarnInvalidCharacters();
    m_grid->SetItemText(row, column, "");
    m_grid->setFocus();
    return;
  }
  chwellrec& well = m_wells[row - 1];
  // Text that does not start with a number gives 0 in both. For 12.7 the integer columns store 12
  // and the real ones 12.7.
  const int integer = std::atoi(text.c_str());
  const double value = std::atof(text.c_str());
  switch (column) {
    case UT_WELLS_COL_NAME: well.WELLNAME = text; break;
    case COL_TYPE:
      // Text that matches no type leaves the old type in place.
      for (int t = 0; t < 4; ++t)
        if (text == kTypes[t]) well.type = t;
      break;
    case COL_ROW: well.JW = integer; break;
    case COL_COL: well.IW = integer; break;
    case COL_FIRST: well.IFIRST = integer; break;
    case COL_LAST: well.ILAST = integer; break;
    case COL_RADIUS: well.RW = value; break;
    case COL_SKIN: well.SWELL = value; break;
    case COL_PRESSURE: {
      const auto* cell = dynamic_cast<const CGridCellFltXYCrv*>(m_grid->GetCell(row, column));
      if (cell && cell->GetMode() == CURVE_CONSTANT) {
        // A constant is stored as a full schedule: 250 with four injection times becomes 250, 250,
        // 250, 250. The transient mode is left to EditPressure().
        std::vector<double> y(m_times.size(), cell->GetConstant());
        xySetSeriesValues(well.PWF.id(), m_times, y);
      }
      break;
    }
    default: break;
  }
  // Also needed after a change of type, since that decides whether the pressure cell can be
  // edited.
  fillGrid();
}

void CDlgUtWells::EditPressure(int well) {
  if (well < 0 || well >= static_cast<int>(m_wells.size())) return;
  chownedseries& pwf = m_wells[well].PWF;
  if (pwf.id() < 0) pwf.reset(chNewScheduleSeries(m_times, 0.0));
  int id = pwf.id();
  // The editor may leave another series in id. The well takes it over only if the editor returned
  // 1 and the id really differs.
  if (xyEditSeries(XY_NO_LIST, &id, 5, "Time", "", static_cast<int>(m_times.size()), nullptr, nullptr) == 1 &&
      id != pwf.id())
    pwf.reset(id);
  // Works out the cell's mode anew: a curve edited to equal values is shown as a constant again.
  fillGrid();
}

void CDlgUtWells::keepEditedSeries(CButtonXYSeries* button, chownedseries& series) {
  if (button->SeriesId() != series.id()) series.reset(button->SeriesId());
}

// Runs from the top down: well, phase, rate series, component, concentration series. It is also
// the handler for row changes in both lists, so it blocks their signals whenever it moves a row
// itself; otherwise it would be entered again halfway through.
void CDlgUtWells::updatePhasePanel() {
  const bool any = !m_wells.empty();
  m_phases->setEnabled(any);
  m_components->setEnabled(any);
  if (any && m_selected < 0) m_selected = 0;
  // Grid rows are one ahead of well indexes because of the title row.
  chMarkCurrentRow(m_grid, COL_ID, m_selected + 1);
  if (m_phases->currentRow() < 0) {
    if (m_selected >= 0) {
      const QSignalBlocker block(m_phases);
      m_phases->setCurrentRow(0);
    } else {
      m_rate->setEnabled(false);
    }
  }
  const int phase = m_phases->currentRow();
  if (m_selected < 0 || phase < 0) {
    m_concentration->setEnabled(false);
    return;
  }
  chwellrec& well = m_wells[m_selected];
  m_rate->setEnabled(true);
  if (well.QI[phase].id() < 0) utMessage(MSG_ERROR, kError);
  m_rate->SetSeries(well.QI[phase].id(), "time", "flow rate", XY_NO_LIST, 5, static_cast<int>(m_times.size()),
                    nullptr, nullptr);
  if (well.type == 3) {
    const QSignalBlocker blockSpecies(m_components), blockPhases(m_phases);
    m_components->setCurrentRow(0);
    m_phases->setCurrentRow(0);
    m_components->setEnabled(false);
    m_concentration->setEnabled(false);
    m_phases->setEnabled(false);
    return;
  }
  // Undoes the disabling done for a type 3 well or an empty list, which would otherwise persist
  // after another well is selected.
  m_phases->setEnabled(true);
  m_components->setEnabled(true);
  m_concentration->setEnabled(true);
  if (m_components->currentRow() < 0 && !m_species.empty()) {
    const QSignalBlocker block(m_components);
    m_components->setCurrentRow(0);
  }
  const int species = m_components->currentRow();
  if (species < 0 || species >= static_cast<int>(m_species.size())) return;
  m_concentrationUnits->setText(concentrationUnit(m_species[species].kind));
  // A species defined after the schedules were last put in step has no entry for the well.
  const int id = chInjectedSeries(m_species[species], phase, m_selected);
  if (id < 0) {
    utMessage(MSG_ERROR, kError);
    return;
  }
  m_concentration->SetSeries(id, "time", "concentration", XY_NO_LIST, 5, static_cast<int>(m_times.size()), nullptr,
                             nullptr);
}

std::string CDlgUtWells::uniqueWellName() const {
  std::set<std::string> names;
  // Compares with the working copy, so wells added in this session count as well.
  for (const chwellrec& w : m_wells) names.insert(w.WELLNAME);
  std::string name = "well";
  utMakeUniqueName(names, name);
  return name;
}

void CDlgUtWells::OnNew() {
  // The new well goes right after the selected one: selection 2 gives position 3. With no wells
  // the selection is -1 and the position is 0.
  const int at = std::min(m_selected + 1, static_cast<int>(m_wells.size()));
  chwellrec well;
  well.WELLNAME = uniqueWellName();
  m_wells.insert(m_wells.begin() + at, std::move(well));
  m_selected = at;
  // The well is already in the list, so the count passed includes it. The species need an entry at
  // the same index, or the wells after it would be paired with their neighbours' concentrations.
  chAddWellSeries(m_wells[at], static_cast<int>(m_wells.size()), at, speciesPointers(), m_times);
  fillGrid();
}

void CDlgUtWells::OnCopy() {
  if (m_wells.empty() || m_selected < 0) return;
  chwellrec copy = m_wells[m_selected];
  // The names include that of the copied well, so the copy cannot keep its name.
  std::set<std::string> names;
  for (const chwellrec& w : m_wells) names.insert(w.WELLNAME);
  utMakeUniqueName(names, copy.WELLNAME);
  const int at = m_selected + 1;
  m_wells.insert(m_wells.begin() + at, std::move(copy));
  m_selected = at;
  chAddWellSeries(m_wells[at], static_cast<int>(m_wells.size()), at, speciesPointers(), m_times);
  fillGrid();
}

void CDlgUtWells::OnDelete() {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_wells.size())) {
    utMessage(MSG_ERROR, kError);
    return;
  }
  m_wells.erase(m_wells.begin() + m_selected);
  // Uses the index of the erased well and therefore has to come before the selection is adjusted.
  chRemoveWellSeries(speciesPointers(), m_selected);
  // Deleting the last of three wells moves the selection from 2 to 1, and deleting the only well
  // gives -1. Otherwise the index stays and now means the well that followed.
  if (m_selected >= static_cast<int>(m_wells.size())) --m_selected;
  fillGrid();
}

void CDlgUtWells::OnOK() {
  // Starts at 1 to skip the titles. One empty name is enough to keep the dialog open.
  for (int row = 1; row < m_grid->GetRowCount(); ++row)
    if (m_grid->GetItemText(row, UT_WELLS_COL_NAME).empty()) {
      utMessage(MSG_WARNING, "All species need a name");
      m_grid->setFocus();
      return;
    }
  CDialogZELT::OnOK();
}

bool chWellsCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUtWells dialog(*sim);
  if (dialog.DoModal() != 1) return false;
  sim->wells = dialog.Wells();
  setProjectModifiedFlags(PM_UTCHEM, 1);
  // The wells and their names are drawn from the list just changed.
  gdUtchemDisp.gdSetUtchemDisplayDirty(true);
  drRequestRedraw(0);
  // The species hold the concentration series by well index, so they are applied together with the
  // new well list. The result is that of this call, so false does not by itself mean that the
  // wells are unchanged.
  return chApplySpeciesList(*sim, dialog.Species());
}
