/*
 * Edits the lake package on copies of the record's lists. LoadFromRecord fills the copies before
 * the dialog runs, and StoreToRecord writes them back. In between, each finished cell edit goes
 * straight into m_lakes, and the sheet is refilled from there. Stages, leakance and sill belong to
 * a lake, while the four fluxes belong to a lake and a stress period, so a period change reloads
 * only the fluxes. m_ready keeps programmatic changes to the edits from being handled as user
 * input.
 */
#include "models/modflow/packages/ui/CDlgMFLakePack.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modflow/simulation/ui/StressPeriodSpanLabels.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

constexpr int kLakeIdsKind = 24;
// Limits the typed count, the arrows and OnLakeCountChange alike.
constexpr int kMaxLakes = 1000;

struct ColumnCaption {
  const char* name;
  int units;  // 0: none
};
// Indexed by column number in FillTable, so the order has to follow the COLUMN_ constants, with
// one entry for each column.
constexpr ColumnCaption kCaptions[] = {
    {"Lake ID", 0},        {"Name", 0},          {"Init. Stage", 20000}, {"Min. Stage", 20000},
    {"Max. Stage", 20000}, {"Leakance", 20250},  {"Precip.", 20100},     {"Evap.", 20100},
    {"Runoff", 20200},     {"Withdrawal", 20200}, {"Parent Lake", 0},    {"Sill Elev.", 20000},
};

std::string caption(const ColumnCaption& c) {
  if (c.units == 0) return c.name;
  std::string units;
  gnGetUnitsLabel(c.units, units);
  // The units go on a second line, which is why FillTable fits the height of the caption row.
  return std::string(c.name) + "\n" + units;
}

// Returns the widget so that it can be created, tagged and placed in a single addWidget call.
QWidget* withId(QWidget* widget, int id) {
  setKitControlId(widget, id);
  return widget;
}

// Relies on the four flux columns being numbered consecutively, from precipitation to withdrawal.
bool isFluxColumn(int column) {
  return column >= CDlgMFLakePack::COLUMN_PRECIPITATION && column <= CDlgMFLakePack::COLUMN_WITHDRAWAL;
}

void setCellText(CSpreadSheetZELT* sheet, int row, int column, const std::string& text) {
  if (CGridCell* cell = sheet->GetCell(row, column)) cell->SetText(text);
}

}  // namespace

CDlgMFLakePack::CDlgMFLakePack(QWidget* parent)
    : CDialogZELT(IDD, parent),
      m_periodEdit(new CEditZELTInt(IDC_PERIOD, this)),
      m_periodSpin(new CSpinButtonCtrlZELT(IDC_PERIOD_SPIN, this)),
      m_usePreviousBox(new CToggleBoxZELT("Use previous", IDC_USE_PREVIOUS, this)),
      m_lakeCount(new CEditZELTInt(IDC_LAKE_COUNT, this)),
      m_lakeCountSpin(new CSpinButtonCtrlZELT(IDC_LAKE_COUNT_SPIN, this)),
      m_sheet(new CSpreadSheetZELT(this)),
      m_reset(new QPushButton("Reset", this)) {
  setWindowTitle("MODFLOW Lake Package");
  setKitControlId(m_sheet, IDC_SHEET);
  setKitControlId(m_reset, IDC_RESET);
  auto* global = new QGroupBox("Global Lake Options", this);
  auto* g = new QGridLayout(global);
  g->addWidget(new QLabel("Theta:", global), 0, 0);
  g->addWidget(withId(new CEditZELTFloat(IDC_THETA, global), IDC_THETA), 0, 1);
  g->addWidget(new QLabel("Newton's method max iterations:", global), 1, 0);
  g->addWidget(withId(new CEditZELTInt(IDC_ITERATIONS, global), IDC_ITERATIONS), 1, 1);
  g->addWidget(new QLabel("Newton's method convergence criterion:", global), 2, 0);
  g->addWidget(withId(new CEditZELTFloat(IDC_CRITERION, global), IDC_CRITERION), 2, 1);
  auto* lakeIds = new QPushButton("Lake IDs", global);
  setKitControlId(lakeIds, IDC_LAKE_IDS);
  g->addWidget(lakeIds, 0, 2);
  auto* attributes = new QGroupBox("Lake Attributes", this);
  auto* a = new QGridLayout(attributes);
  a->addWidget(new QLabel("Stress period:", attributes), 0, 0);
  a->addWidget(m_periodEdit, 0, 1);
  a->addWidget(m_periodSpin, 0, 2);
  a->addWidget(m_usePreviousBox, 0, 3);
  a->addWidget(new QLabel("Start Time:", attributes), 1, 0);
  a->addWidget(withId(new QLabel(attributes), IDC_START_TIME), 1, 1, 1, 3);
  a->addWidget(new QLabel("End Time:", attributes), 2, 0);
  a->addWidget(withId(new QLabel(attributes), IDC_END_TIME), 2, 1, 1, 3);
  a->addWidget(new QLabel("Number of lakes:", attributes), 3, 0);
  a->addWidget(m_lakeCount, 3, 1);
  a->addWidget(m_lakeCountSpin, 3, 2);
  a->addWidget(m_sheet, 4, 0, 1, 5);
  a->setRowStretch(4, 1);
  a->setColumnStretch(4, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(global);
  layout->addWidget(attributes, 1);
  QHBoxLayout* buttons = kitHelpOkCancelRow(this);
  buttons->insertWidget(0, m_reset);
  layout->addLayout(buttons);
  // textChanged also fires on SetInt, so without the m_ready test OnInitDialog and OnReset would
  // set off period changes halfway through their own work.
  connect(m_periodEdit, &QLineEdit::textChanged, this, [this] {
    if (m_ready) OnPeriodChange();
  });
  // A typed count applies when the edit is left, an arrow click at once: typing 12 over 5 lakes
  // must not cut them to 1 on the way and drop lakes 2 to 5.
  connect(m_lakeCount, &QLineEdit::editingFinished, this, [this] {
    if (m_ready) OnLakeCountChange();
  });
  // Setting the text from code does not emit editingFinished, so the handler applies the count
  // itself. The clamp makes a step up from 1000 or down from 0 stay where it is.
  m_lakeCountSpin->SetStepHandler([this](int direction) {
    m_lakeCount->SetInt(std::clamp(m_lakeCount->GetInt() + direction, 0, kMaxLakes));
    if (m_ready) OnLakeCountChange();
  });
  // clicked, unlike toggled, is not emitted by setChecked, so OnPeriodChange can update the box
  // without coming back here.
  connect(m_usePreviousBox, &QCheckBox::clicked, this, [this] { OnUsePrevious(); });
  connect(m_reset, &QPushButton::clicked, this, [this] { OnReset(); });
  // The lake numbers go to the cells at once, whether or not the dialog is kept.
  connect(lakeIds, &QPushButton::clicked, this, [] {
    if (mfEditCellIntArray(kLakeIdsKind, 1, -1, 0)) setProjectModifiedFlags(PM_DATA, 1);
  });
  resize(760, 480);
}

// Has to run before the dialog is initialised, because OnInitDialog sizes the flags and fills the
// table from these members. The edits then work on the copies, and the record keeps its values
// until StoreToRecord.
void CDlgMFLakePack::LoadFromRecord(const mflakrec& record) {
  m_periodLengths.clear();
  if (const EMfModelData* data = mfModelData().get())
    for (int p = 0; p < data->GetNumStressPeriods(); ++p) m_periodLengths.push_back(data->GetPeriodLength(p));
  m_timeReference = mfReferenceTime();
  m_recordPeriods = record.GetNumPeriods();
  m_theta = record.theta;
  m_criterion = record.newtonCriterion;
  m_iterations = record.newtonIterations;
  m_usePrevious = record.GetUsePrevious();
  m_lakes.names = record.GetNames();
  m_lakes.parents = record.GetParents();
  m_lakes.initialStage = record.GetInitialStages();
  m_lakes.minimumStage = record.GetMinimumStages();
  m_lakes.maximumStage = record.GetMaximumStages();
  m_lakes.leakance = record.GetLeakances();
  m_lakes.sillElevation = record.GetSillElevations();
  m_lakes.fluxes = record.GetFluxes();
}

// The lakes go over as one set, because their lists are parallel and must keep the same length.
void CDlgMFLakePack::StoreToRecord(mflakrec& record) const {
  record.SetLakes(m_lakes);
  record.SetUsePrevious(m_usePrevious);
  record.theta = m_theta;
  record.newtonIterations = m_iterations;
  record.newtonCriterion = m_criterion;
}

// Covers only the single-value fields. Table values reach m_lakes through OnGridNotify, and the
// lake count is simply the length of the lists.
void CDlgMFLakePack::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_THETA, m_theta, -1);
  dlgDDXInt(dx, IDC_ITERATIONS, m_iterations);
  dlgDDXDouble(dx, IDC_CRITERION, m_criterion, -1);
  dlgDDXInt(dx, IDC_PERIOD, m_period);
}

bool CDlgMFLakePack::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // At least one period, so that the range from 1 is valid and m_period - 1 never falls below 0.
  m_numPeriods = std::max(1, mfGetNumStressPeriods());
  // The larger count preserves what the record holds beyond the simulation: with 10 recorded
  // periods and 6 simulated ones, 10 flags are kept while the period control stops at 6.
  m_recordPeriods = std::max(m_recordPeriods, m_numPeriods);
  m_usePrevious.resize(static_cast<size_t>(m_recordPeriods), false);
  dlgPairControls(this, IDC_PERIOD, IDC_PERIOD_SPIN);
  m_periodEdit->SetIntRange(1, m_numPeriods);
  m_periodSpin->SetRange(1, m_numPeriods);
  m_periodSpin->SetPos(1);
  m_periodEdit->SetInt(1);
  dlgPairControls(this, IDC_LAKE_COUNT, IDC_LAKE_COUNT_SPIN);
  m_lakeCount->SetIntRange(0, kMaxLakes);
  m_lakeCountSpin->SetRange(0, kMaxLakes);
  m_lakeCountSpin->SetPos(static_cast<int>(m_lakes.names.size()));
  m_lakeCount->SetInt(static_cast<int>(m_lakes.names.size()));
  FillTable();
  UpdateControls();
  // From here on, changes in the edits count as the user's.
  m_ready = true;
  return true;
}

// Finds the number behind a table cell, so that filling the table and storing an edit share one
// mapping. lake counts from 0, one less than the sheet row. Flux columns depend on the current
// period, the others ignore it, and columns without a number give null. The pointer must not be
// kept across a change in the number of lakes.
double* CDlgMFLakePack::ColumnValue(int lake, int column) {
  const size_t l = static_cast<size_t>(lake), p = static_cast<size_t>(m_period - 1);
  mflakfluxes& f = m_lakes.fluxes;
  switch (column) {
    case COLUMN_INIT_STAGE: return &m_lakes.initialStage[l];
    case COLUMN_MIN_STAGE: return &m_lakes.minimumStage[l];
    case COLUMN_MAX_STAGE: return &m_lakes.maximumStage[l];
    case COLUMN_LEAKANCE: return &m_lakes.leakance[l];
    case COLUMN_PRECIPITATION: return &f.precipitation[l][p];
    case COLUMN_EVAPORATION: return &f.evaporation[l][p];
    case COLUMN_RUNOFF: return &f.runoff[l][p];
    case COLUMN_WITHDRAWAL: return &f.withdrawal[l][p];
    case COLUMN_SILL: return &m_lakes.sillElevation[l];
    default: return nullptr;
  }
}

void CDlgMFLakePack::FillTable() {
  // Columns, kinds and captions are set up on the first call only; later calls replace just the
  // data rows.
  if (m_sheet->GetColumnCount() == 0) {
    m_sheet->SetRowCount(1);
    m_sheet->SetColumnCount(NUM_COLUMNS);
    m_sheet->SetFixedRowCount(1);
    m_sheet->SetFixedColumnCount(1);
    for (int c = COLUMN_INIT_STAGE; c <= COLUMN_SILL; ++c) {
      // The parent lake is text although its column lies between numeric ones.
      if (c == COLUMN_PARENT) continue;
      auto kind = std::make_unique<SpreadSheetCellKind>();
      kind->column = c;
      kind->kind = SHEET_REAL;
      m_sheet->SetColumnKind(std::move(kind));
    }
    for (int c = 0; c < NUM_COLUMNS; ++c) m_sheet->SetItemText(0, c, caption(kCaptions[c]));
  }
  const int lakes = static_cast<int>(m_lakes.names.size());
  // Dropping to the caption row first discards the old data rows. This function sets no read-only
  // states, so its callers run UpdateControls afterwards.
  m_sheet->SetRowCount(1);
  m_sheet->SetRowCount(lakes + 1);
  for (int r = 1; r <= lakes; ++r) {
    setCellText(m_sheet, r, 0, std::to_string(r));
    setCellText(m_sheet, r, COLUMN_NAME, m_lakes.names[r - 1]);
    setCellText(m_sheet, r, COLUMN_PARENT, m_lakes.parents[r - 1]);
    // The parent column falls inside this range too, but has no number behind it and is skipped by
    // the null test.
    for (int c = COLUMN_INIT_STAGE; c <= COLUMN_SILL; ++c)
      if (const double* v = ColumnValue(r - 1, c)) setCellText(m_sheet, r, c, ouFormatReal(*v, -1, 15, 0));
  }
  m_sheet->Refresh();
  m_sheet->resizeColumnsToContents();
  m_sheet->resizeRowToContents(0);
  ShowPeriodSpan();
}

void CDlgMFLakePack::ShowPeriodSpan() {
  mfShowStressPeriodSpan(this, IDC_START_TIME, IDC_END_TIME, m_timeReference, m_period, m_periodLengths);
}

// Rewrites only the columns that vary with the period. The pointer needs no test, since
// ColumnValue covers all four flux columns. The repaint comes from UpdateControls, which
// OnPeriodChange calls afterwards.
void CDlgMFLakePack::ShowPeriodFluxes() {
  for (int r = 1; r <= static_cast<int>(m_lakes.names.size()); ++r)
    for (int c = COLUMN_PRECIPITATION; c <= COLUMN_WITHDRAWAL; ++c)
      setCellText(m_sheet, r, c, ouFormatReal(*ColumnValue(r - 1, c), -1, 15, 0));
}

void CDlgMFLakePack::UpdateControls() {
  const bool lakes = !m_lakes.names.empty();
  m_periodEdit->setEnabled(lakes);
  m_periodSpin->setEnabled(lakes);  // its arrows would step the period the edit keeps
  m_sheet->setEnabled(lakes);
  m_reset->setEnabled(lakes);
  // The first period has no predecessor to copy from.
  m_usePreviousBox->setEnabled(lakes && m_period > 1);
  const bool fluxesLocked = m_period > 1 && m_usePreviousOn;
  for (int r = 1; r < m_sheet->GetRowCount(); ++r)
    for (int c = COLUMN_NAME; c < NUM_COLUMNS; ++c)
      if (CGridCell* cell = m_sheet->GetCell(r, c)) {
        // Values that belong to a lake alone can be edited in period 1 only, while fluxes are open
        // in any period that does not repeat the one before. In period 3 without "Use previous",
        // precipitation is editable and the name is not.
        const bool readOnly = isFluxColumn(c) ? fluxesLocked : m_period > 1;
        // Both lock bits are cleared first and set again if needed, so a cell can be unlocked and
        // its other state bits survive.
        const unsigned state = cell->GetState() & ~unsigned(CELL_READONLY | CELL_DISABLED);
        cell->SetState(readOnly ? state | CELL_READONLY | CELL_DISABLED : state);
      }
  m_sheet->Refresh();
}

void CDlgMFLakePack::OnPeriodChange() {
  // An empty or partly typed number may lie outside the range; the clamp keeps every index below
  // valid.
  m_period = std::clamp(m_periodEdit->GetInt(), 1, m_numPeriods);
  // Period 1 counts as not using the previous one, whatever its flag says.
  m_usePreviousOn = m_period >= 2 && m_usePrevious[static_cast<size_t>(m_period - 1)];
  m_usePreviousBox->setChecked(m_usePreviousOn);
  if (m_usePreviousOn) {
    const size_t p = static_cast<size_t>(m_period - 1);
    mflakfluxes& f = m_lakes.fluxes;
    // The fluxes are really copied, so this period's own values are overwritten, and clearing the
    // box later leaves the copies in place as a starting point. p is at least 1 here, because the
    // flag is honoured only from period 2 on.
    for (auto* lists : {&f.precipitation, &f.evaporation, &f.runoff, &f.withdrawal})
      for (std::vector<double>& lake : *lists) lake[p] = lake[p - 1];
  }
  ShowPeriodFluxes();
  ShowPeriodSpan();
  UpdateControls();
}

void CDlgMFLakePack::OnUsePrevious() {
  // Stored first, because OnPeriodChange reads the flag back from the list to decide on copying
  // and locking.
  m_usePrevious[static_cast<size_t>(m_period - 1)] = m_usePreviousBox->isChecked();
  OnPeriodChange();
}

// Adds or cuts lakes at the end of every parallel list. Going from 5 to 7 appends "Lake 6" and
// "Lake 7" with zero values and no parent; going from 5 to 3 skips the loop, and the resizes drop
// the last two lakes with all their data.
void CDlgMFLakePack::OnLakeCountChange() {
  const size_t n = static_cast<size_t>(std::clamp(m_lakeCount->GetInt(), 0, kMaxLakes));
  mflakrec::Lakes& l = m_lakes;
  mflakfluxes& f = l.fluxes;
  while (l.names.size() < n) {
    l.names.push_back("Lake " + std::to_string(l.names.size() + 1));
    l.parents.emplace_back();
    for (auto* list : {&l.initialStage, &l.minimumStage, &l.maximumStage, &l.leakance, &l.sillElevation})
      list->push_back(0.0);
    // A new lake gets a flux for each recorded period, not just the simulated ones, so ColumnValue
    // can index any period shown.
    for (auto* lists : {&f.precipitation, &f.evaporation, &f.runoff, &f.withdrawal})
      lists->emplace_back(static_cast<size_t>(m_recordPeriods), 0.0);
  }
  l.names.resize(n);
  l.parents.resize(n);
  for (auto* list : {&l.initialStage, &l.minimumStage, &l.maximumStage, &l.leakance, &l.sillElevation})
    list->resize(n);
  for (auto* lists : {&f.precipitation, &f.evaporation, &f.runoff, &f.withdrawal}) lists->resize(n);
  FillTable();
  UpdateControls();
}

// Clears the lakes and the "Use previous" flags but keeps theta and the Newton settings. The
// record is not touched here.
void CDlgMFLakePack::OnReset() {
  m_lakes = {};
  m_usePrevious.assign(static_cast<size_t>(m_recordPeriods), false);
  m_usePreviousOn = false;
  m_usePreviousBox->setChecked(false);
  m_ready = false;  // the edits below are the reset's own, not the user's
  m_period = 1;
  m_periodEdit->SetInt(1);
  m_periodSpin->SetPos(1);
  m_lakeCount->SetInt(0);
  m_lakeCountSpin->SetPos(0);
  m_ready = true;
  FillTable();
  // With no lakes left, this disables the table, the period controls and Reset itself; the lake
  // count stays enabled, so lakes can be added again.
  UpdateControls();
}

int CDlgMFLakePack::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Ignores the caption row and anything other than a finished edit in this sheet, so lake is a
  // valid index below.
  if (grid != m_sheet || code != GRID_END_EDIT || row < 1 || row > static_cast<int>(m_lakes.names.size())) return 0;
  const std::string text = m_sheet->GetItemText(row, column);
  const size_t lake = static_cast<size_t>(row - 1);
  if (column == COLUMN_NAME) {
    m_lakes.names[lake] = text;
    return 0;
  }
  if (column == COLUMN_PARENT) {
    m_lakes.parents[lake] = text;
    return 0;
  }
  double* target = ColumnValue(row - 1, column);
  double value = 0.0;
  // Reading stops at the first character that does not fit: "12abc" is taken as 12, "abc" is
  // refused.
  if (!target || std::sscanf(text.c_str(), "%lf", &value) != 1) return -1;  // the old text comes back
  *target = value;
  // Writes the parsed number back, so the cell shows what was stored and not what was typed.
  setCellText(m_sheet, row, column, ouFormatReal(value, -1, 15, 0));
  m_sheet->Refresh();
  return 0;
}
