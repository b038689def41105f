/*
 * Asks which observed measurement becomes a scatter set and at which times. Choosing a measurement
 * picks a time mode, and the mode's list is computed or recalled into times, with timesAreElapsed
 * telling whether it holds elapsed times or dates. FillTimesGrid() shows that list in the form
 * useDates asks for, converting through referenceDate. Typed text lives only in the grid until
 * keepSpecifiedTimes() reads it, so handlers call that before they change the mode, the form or
 * the reference date. Each mode has its own slot in m_savedReferenceDate.
 */
#include "app/scatter/ui/DlgObs2ScatPts.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "app/scatter/ObservationValues.h"
#include "app/scatter/ui/DlgInitValues.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/RefTime.h"
#include "data/DateFormat.h"
#include "data/ui/QtDates.h"
#include "geom/grid/GridModels.h"
#include "geom/scatter/TimeSeries.h"
#include "models/times/SimulatorTimes.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/TimeCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_OBS_TO_SCATTER = 3376,
  IDC_MEASUREMENT_GROUP = 2359,
  IDC_MEASUREMENT = 2173,
  IDC_TYPE = 2177,
  IDC_MODEL = 2178,
  IDC_TIMES_GROUP = 2182,
  IDC_MATCH_UNIQUE = 2174,
  IDC_MATCH_MODEL = 2179,
  IDC_SPECIFY = 2175,
  IDC_INITIALIZE = 2180,
  IDC_TIMES = 2181,
  IDC_USE_DATES = 2176,
  IDC_DATE = 1799,
  IDC_TIME = 1800,
  IDC_NAME_GROUP = 2360,
  IDC_NAME = 2133,
};
constexpr int kNumberColumn = 0, kTimeColumn = 1;
constexpr int kTimeColumnWidth = 170;
// Being the largest double, it loses to any real date in std::min, so it remains only when no
// dated series had a point.
constexpr double kNoDate = std::numeric_limits<double>::max();

// The values "Initialize times..." last accepted; kept until the program ends.
struct GeneratedTimes {
  double initialStep = 1.0, bias = 1.0, maxStep = 1.0, maxTime = 100.0;
};
// One function-local static serves each opening of the dialog, so the last accepted values come up
// again.
GeneratedTimes& generatedTimes() {
  static GeneratedTimes values;
  return values;
}

// These models take their output times and reference time from the same mf functions in
// ComputeModelTimes().
bool isModflowFamily(const std::string& model) {
  return model == "MODFLOW" || model == "MT3DMS" || model == "RT3D" || model == "SEAM3D";
}

// Elapsed times are counted in the current time unit. elapsedSince() goes the other way with the
// same unit, so both directions of the grid's conversion agree.
double dateAfter(double referenceDate, double elapsed) {
  EDate date;
  fnAddTimeToDate(EDate{referenceDate, true}, date, elapsed, gnGetCurrentUnits(nullptr));
  return date.days;
}

double elapsedSince(double referenceDate, double date) {
  double elapsed = 0.0;
  fnTimeBetweenDates(EDate{referenceDate, true}, EDate{date, true}, elapsed, gnGetCurrentUnits(nullptr));
  return elapsed;
}

}  // namespace

// The order of m_modeButtons is the numbering of m_timeMode: button 0 stands for unique times, 1
// for model time steps and 2 for specified times.
CDlgObs2ScatPts::CDlgObs2ScatPts(CoveragePoints& coverage, QWidget* parent)
    : CDialogZELT(IDD_OBS_TO_SCATTER, parent),
      name(coverage.name),
      m_coverage(coverage),
      m_measurements(new CComboBoxZELT(IDC_MEASUREMENT, this)),
      m_type(kitLabel("", IDC_TYPE, this)),
      m_model(kitLabel("", IDC_MODEL, this)),
      m_modeButtons{new CRadioButtonZELT("Match all unique times", IDC_MATCH_UNIQUE, this),
                    new CRadioButtonZELT("Match time steps from model", IDC_MATCH_MODEL, this),
                    new CRadioButtonZELT("Specify times", IDC_SPECIFY, this)},
      m_grid(new CSpreadSheetZELT(this)),
      m_useDates(new CToggleBoxZELT("Use dates/times", IDC_USE_DATES, this)),
      m_date(new QDateEdit(this)),
      m_time(new QTimeEdit(this)) {
  setWindowTitle("Observation Points -> Scatter Points");
  setSizeGripEnabled(true);
  setKitControlId(m_grid, IDC_TIMES);
  setKitControlId(m_date, IDC_DATE);
  setKitControlId(m_time, IDC_TIME);
  m_date->setCalendarPopup(true);
  m_date->setDisplayFormat("yyyy-MM-dd");
  m_time->setDisplayFormat("HH:mm:ss");

  auto* measurementGroup = new QGroupBox("Observed measurement to convert to scatter points", this);
  setKitControlId(measurementGroup, IDC_MEASUREMENT_GROUP);
  auto* measurementForm = new QFormLayout(measurementGroup);
  measurementForm->addRow("Measurement:", m_measurements);
  measurementForm->addRow("Type:", m_type);
  measurementForm->addRow("Model:", m_model);

  auto* timesGroup = new QGroupBox("Time step times", this);
  setKitControlId(timesGroup, IDC_TIMES_GROUP);
  auto* timesLayout = new QVBoxLayout(timesGroup);
  for (CRadioButtonZELT* button : m_modeButtons) timesLayout->addWidget(button);
  auto* initialize = new CButtonZELT("Initialize times...", IDC_INITIALIZE, this);
  auto* initializeRow = new QHBoxLayout;
  initializeRow->addWidget(initialize);
  initializeRow->addStretch();
  timesLayout->addLayout(initializeRow);
  timesLayout->addWidget(m_grid, 1);
  timesLayout->addWidget(m_useDates);
  auto* referenceGroup = new QGroupBox("Reference time", this);
  auto* referenceForm = new QFormLayout(referenceGroup);
  referenceForm->addRow("Date:", m_date);
  referenceForm->addRow("Time:", m_time);
  timesLayout->addWidget(referenceGroup);

  auto* nameGroup = new QGroupBox("New scatter point set name", this);
  setKitControlId(nameGroup, IDC_NAME_GROUP);
  auto* nameForm = new QFormLayout(nameGroup);
  nameForm->addRow("Name:", new CEditZELT(IDC_NAME, this));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(measurementGroup);
  layout->addWidget(timesGroup, 1);
  layout->addWidget(nameGroup);
  layout->addLayout(kitHelpOkCancelRow(this));

  connect(m_measurements, &QComboBox::currentIndexChanged, this, [this] { OnMeasurementChanged(); });
  connect(m_modeButtons[0], &QAbstractButton::clicked, this, [this] { OnMatchAllUniqueTimes(); });
  connect(m_modeButtons[1], &QAbstractButton::clicked, this, [this] { OnMatchModelTimeSteps(); });
  connect(m_modeButtons[2], &QAbstractButton::clicked, this, [this] { OnSpecifyTimes(); });
  connect(initialize, &QAbstractButton::clicked, this, [this] { OnInitializeTimes(); });
  connect(m_useDates, &QAbstractButton::clicked, this, [this] { OnUseDatesTimes(); });
  connect(m_date, &QDateEdit::dateChanged, this, [this] { OnDateChanged(); });
  connect(m_time, &QTimeEdit::timeChanged, this, [this] { OnTimeChanged(); });
}

// The combo box must hold its names before DoDataExchange() sets the current index in it. A stored
// index past the end falls back to 0, for example 5 with three measurements.
bool CDlgObs2ScatPts::OnInitDialog() {
  {
    // A combo box makes its first added item current and signals it, which would run
    // OnMeasurementChanged() before the grid has its columns.
    const QSignalBlocker block(m_measurements);
    m_measurements->clear();
    if (m_coverage.hasAttributes)
      for (const ObservationMeasurement& m : m_coverage.measurements)
        m_measurements->AddString(QString::fromStdString(m.name));
    if (measurementIndex >= m_measurements->count()) measurementIndex = 0;
  }
  CDialogZELT::OnInitDialog();
  m_grid->SetColumnCount(2);
  m_grid->SetFixedRowCount(1);
  m_grid->SetColumnWidth(kTimeColumn, kTimeColumnWidth);
  showTimeMode();
  // The index was set with signals blocked, so the handler is called by hand;
  // m_lastMeasurementIndex is still -1, which makes any valid index count as a change. It returns
  // early for a coverage without measurements, so the calls below are still needed to set up the
  // controls and the grid.
  OnMeasurementChanged();
  showReferenceDate();
  EnableControls();
  FillTimesGrid();
  return true;
}

void CDlgObs2ScatPts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_NAME, name);
  if (dx.m_bSaveAndValidate) {
    // An empty combo box reports -1, which must not replace the index.
    if (m_measurements->currentIndex() >= 0) measurementIndex = m_measurements->currentIndex();
  } else {
    const QSignalBlocker block(m_measurements);
    m_measurements->setCurrentIndex(measurementIndex);
  }
}

bool CDlgObs2ScatPts::hasMeasurement() const {
  return m_coverage.hasAttributes && measurementIndex >= 0 &&
         measurementIndex < static_cast<int>(m_coverage.measurements.size());
}

// Call only after hasMeasurement() has returned true, as the index is not checked here.
const ObservationMeasurement& CDlgObs2ScatPts::measurement() const {
  return m_coverage.measurements[static_cast<std::size_t>(measurementIndex)];
}

bool CDlgObs2ScatPts::measurementIsTransient() const { return hasMeasurement() && measurement().transient; }

// Choosing the same measurement again does nothing, so its times are not recomputed. A steady
// state measurement ends with an empty time list and its time controls disabled.
void CDlgObs2ScatPts::OnMeasurementChanged() {
  if (!m_coverage.hasAttributes || m_coverage.measurements.empty()) return;
  const int chosen = m_measurements->currentIndex();
  if (chosen < 0 || chosen == m_lastMeasurementIndex) return;
  // Times typed for the last measurement stay the specified times of the next one.
  keepSpecifiedTimes();
  // The handlers called below run keepSpecifiedTimes() too. With this flag cleared they pass it at
  // once instead of reading the old measurement's grid a second time and perhaps stopping at the
  // same bad text.
  m_gridHoldsSpecifiedTimes = false;
  measurementIndex = m_lastMeasurementIndex = chosen;
  times.clear();
  m_uniqueTimes.clear();
  m_modelTimes.clear();
  m_type->setText(measurement().transient ? "Transient" : "Steady state");
  m_model->setText(QString::fromStdString(measurement().model));
  if (measurement().transient) {
    // Model time steps are preferred whenever the model has them. Otherwise mode 1 falls back to
    // 0, and mode 0 to 2 if dated and undated series are mixed. Testing for the mix here spares
    // the user the error message of OnMatchAllUniqueTimes(), which is meant for a click on that
    // button.
    if (ModelHasTimeSteps()) {
      m_timeMode = 1;
    } else if (m_timeMode == 1) {
      m_timeMode = 0;
    }
    double earliest = kNoDate;
    if (m_timeMode == 0 && GetDateUsage(earliest) == -1) m_timeMode = 2;
    showTimeMode();
    if (m_timeMode == 0) OnMatchAllUniqueTimes();
    if (m_timeMode == 1) OnMatchModelTimeSteps();
    if (m_timeMode == 2) OnSpecifyTimes();
  }
  EnableControls();
  FillTimesGrid();
}

// Only the first x value of each dated series is compared, so the result is the earliest date as
// long as each series is in ascending order. Dated series starting at 100 and 90 give 1 and an
// earliest of 90; one more undated series turns the result into -1.
int CDlgObs2ScatPts::GetDateUsage(double& earliest) const {
  earliest = kNoDate;
  if (!measurementIsTransient()) return 0;
  const std::string column = obsMeasurementColumn(measurement().name);
  bool dated = false, undated = false;
  for (const CoverageFeature& point : m_coverage.points) {
    const int series = obsPointSeries(m_coverage, point, column);
    // A point without a series for this measurement counts as neither dated nor undated.
    if (series == -1) continue;
    if (!xyGetDateTimeFlag(series)) {
      undated = true;
      continue;
    }
    dated = true;
    // An empty dated series still counts as dated, so the function can return 1 with earliest left
    // at kNoDate. ComputeUniqueTimes() tests for that case.
    if (xyGetNumPoints(series) > 0) earliest = std::min(earliest, xyGetXValue(series, 0));
  }
  if (dated && undated) return -1;
  return dated ? 1 : 0;
}

bool CDlgObs2ScatPts::ModelHasTimeSteps() const {
  if (!hasMeasurement()) return false;
  const std::string& model = measurement().model;
  // This test has to precede isModflowFamily(), which also accepts "MODFLOW" and would report time
  // steps even without a transient simulation.
  if (model == "MODFLOW") return mfSimulationExists() && mfSimulationIsTransient();
  if (isModflowFamily(model) || model == "ART3D") return true;
  if (model == "UTCHEM") return utchemHasTimeSteps();
  if (model == "FEMWATER") return femwaterExists();
  return false;
}

// Sets the time list together with the flags that say how to read it. Mixed series give an empty
// list, since dates and elapsed numbers cannot share one.
void CDlgObs2ScatPts::ComputeUniqueTimes() {
  double earliest = kNoDate;
  const int usage = GetDateUsage(earliest);
  m_uniqueTimes.clear();
  if (usage == -1) {
    timesAreElapsed = false;
    setUseDates(false);
    return;
  }
  if (usage == 0 || earliest == kNoDate) {
    timesAreElapsed = true;
    setUseDates(false);
  } else {
    setUseDates(true);
    // The earliest date becomes the reference date of mode 0; SelectTimeList() copies it into
    // referenceDate afterwards.
    m_savedReferenceDate[0] = earliest;
    timesAreElapsed = false;
  }
  if (!hasMeasurement()) return;
  const std::string column = obsMeasurementColumn(measurement().name);
  // The set sorts the times and drops exact duplicates: series with 0, 1, 5 and 1, 3 give 0, 1, 3,
  // 5. Times that differ by the smallest amount stay separate.
  std::set<double> distinct;
  for (const CoverageFeature& point : m_coverage.points) {
    const int series = obsPointSeries(m_coverage, point, column);
    for (int i = 0; i < xyGetNumPoints(series); ++i) distinct.insert(xyGetXValue(series, i));
  }
  m_uniqueTimes.assign(distinct.begin(), distinct.end());
}

// Besides the list, this sets timesAreElapsed and useDates to suit the model. For UTCHEM, FEMWATER
// and ART3D the times stay elapsed even with a reference date, which then serves only to show them
// as dates. An unknown model leaves the list empty and both flags as they were.
void CDlgObs2ScatPts::ComputeModelTimes() {
  m_modelTimes.clear();
  if (!hasMeasurement()) return;
  const std::string& model = measurement().model;
  EDate reference;
  bool hasReference = false;
  if (isModflowFamily(model)) {
    mfGetOutputTimes(m_modelTimes);
    hasReference = mfGetReferenceTime(reference);
    // MODFLOW gives dates when it has a reference time.
    timesAreElapsed = !hasReference;
  } else if (model == "UTCHEM") {
    utchemGetOutputTimes(m_modelTimes);
    hasReference = utchemGetReferenceTime(reference);
    timesAreElapsed = true;
  } else if (model == "FEMWATER") {
    femwaterGetOutputTimes(m_modelTimes);
    hasReference = femwaterGetReferenceTime(reference);
    timesAreElapsed = true;
  } else if (model == "ART3D") {
    art3dGetOutputTimes(m_modelTimes);
    hasReference = art3dGetReferenceDate(reference);
    timesAreElapsed = true;
  } else {
    return;
  }
  // Without a reference time the slot keeps its former date, and setUseDates(false) shows plain
  // numbers.
  if (hasReference) m_savedReferenceDate[1] = reference.days;
  setUseDates(hasReference);
}

// The compute functions may store a new reference date for their mode, so the slot is read only
// after they have run.
void CDlgObs2ScatPts::SelectTimeList() {
  if (m_timeMode == 0) {
    ComputeUniqueTimes();
    times = m_uniqueTimes;
  } else if (m_timeMode == 1) {
    ComputeModelTimes();
    times = m_modelTimes;
  } else {
    times = m_specifiedTimes;
    timesAreElapsed = m_specifiedTimesAreElapsed;
  }
  referenceDate = m_savedReferenceDate[m_timeMode];
  showReferenceDate();
}

// By the time this runs, the click has already moved the radio button. If typed text cannot be
// read, the mode stays as it was and showTimeMode() moves the button back. Mixed series lead to
// specified times instead.
void CDlgObs2ScatPts::OnMatchAllUniqueTimes() {
  if (!keepSpecifiedTimes()) return showTimeMode();
  double earliest = kNoDate;
  if (GetDateUsage(earliest) == -1) {
    utMessage(MSG_ERROR, std::string("Some of the observation points are using dates/times and ") +
                             "others are not.  Either all observation points must use " +
                             "dates/times or none can, in order to use the 'Match all unique " + "times' option.");
    m_timeMode = 2;
  } else {
    m_timeMode = 0;
  }
  switchToTimeMode();
}

void CDlgObs2ScatPts::OnMatchModelTimeSteps() {
  if (!keepSpecifiedTimes()) return showTimeMode();
  m_timeMode = 1;
  switchToTimeMode();
}

void CDlgObs2ScatPts::OnSpecifyTimes() {
  // Reading can fail only while the grid holds specified times, so mode 2 is already the one shown
  // and no button needs moving back.
  if (!keepSpecifiedTimes()) return;
  m_timeMode = 2;
  switchToTimeMode();
}

// The generated series replaces the specified times, including edits not yet read from the grid.
// Cancelling, or a series that cannot be made, leaves the list and the grid alone; in the second
// case the entered values are still remembered for next time.
void CDlgObs2ScatPts::OnInitializeTimes() {
  GeneratedTimes& last = generatedTimes();
  CDlgInitValues values(last.initialStep, last.bias, last.maxStep, last.maxTime, kMaxSeriesTimes, this);
  if (values.DoModal() != 1) return;
  setProjectModifiedFlags(0x1, 1);
  last = {values.initialStep, values.bias, values.maxStep, values.maxTime};
  EWaitCursor wait;
  wait.Begin();
  std::vector<double> generated;
  if (!scMakeTimeSeries(true, &generated, last.initialStep, last.bias, last.maxStep, last.maxTime, kMaxSeriesTimes))
    return;
  m_specifiedTimes = std::move(generated);
  // The series is elapsed time whatever the box says; with useDates on, the grid shows it as dates
  // counted from referenceDate.
  m_specifiedTimesAreElapsed = true;
  times = m_specifiedTimes;
  timesAreElapsed = true;
  FillTimesGrid();
}

void CDlgObs2ScatPts::OnUseDatesTimes() {
  // The grid text must be read while useDates still describes the form it was typed in. If that
  // fails, the box, which the click has already switched, is set back.
  if (!keepSpecifiedTimes()) {
    m_useDates->setChecked(useDates);
    return;
  }
  // Only the form shown changes here. The stored list keeps its own form, and FillTimesGrid()
  // converts a copy of each value for display.
  useDates = m_useDates->isChecked();
  EnableControls();
  FillTimesGrid();
}

void CDlgObs2ScatPts::OnDateChanged() { readReferenceDate(); }

void CDlgObs2ScatPts::OnTimeChanged() { readReferenceDate(); }

// Elapsed times keep their numbers, so the dates shown for them move with the reference date.
// Times held as dates stay put, while their elapsed values change.
void CDlgObs2ScatPts::readReferenceDate() {
  const bool kept = keepSpecifiedTimes();
  referenceDate = fnDateFromQt(QDateTime(m_date->date(), m_time->time())).days;
  m_savedReferenceDate[m_timeMode] = referenceDate;
  // A text that did not read stays in the grid for the user to mend.
  if (kept) FillTimesGrid();
}

// Starts below the header row. Empty cells are skipped, so the blank entry row is no error and
// clearing a cell removes its time: "0", "", "5", "" gives 0 and 5. The times stay in row order,
// unsorted.
bool CDlgObs2ScatPts::ReadSpecifiedTimes() {
  std::vector<double> read;
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    const std::string text = m_grid->GetItemText(row, kTimeColumn);
    if (text.empty()) continue;
    if (useDates) {
      // A text that reads continues with the next row; one that does not, in either form, falls
      // through to the warning.
      if (const std::optional<double> date = parseGridDateTime(text)) {
        read.push_back(*date);
        continue;
      }
    } else if (double value = 0.0; scanDouble(text, value) == ScanResult::Converted) {
      read.push_back(value);
      continue;
    }
    utMessage(MSG_WARNING, "The time \"" + text + "\" in row " + std::to_string(row) + " is not a " +
                               (useDates ? "date and time" : "number") + ".  Correct it or clear it.");
    return false;
  }
  // Stored only after each row has been read, so a bad text further down cannot leave half a list.
  m_specifiedTimes = std::move(read);
  m_specifiedTimesAreElapsed = !useDates;
  return true;
}

bool CDlgObs2ScatPts::keepSpecifiedTimes() {
  // An unedited grid is not read back. Its text may be a rounded or converted view of the stored
  // values, and reading it would replace them and could turn elapsed times into dates.
  if (!m_gridHoldsSpecifiedTimes || !m_gridEdited) return true;
  if (!ReadSpecifiedTimes()) return false;
  times = m_specifiedTimes;
  timesAreElapsed = m_specifiedTimesAreElapsed;
  return true;
}

// Depends on the measurement, m_timeMode and useDates, so it has to run again after any of them
// changes. The date and time fields need all three: a transient measurement, specified times and
// dates in use.
void CDlgObs2ScatPts::EnableControls() {
  const bool transient = measurementIsTransient();
  const bool specified = transient && m_timeMode == 2;
  for (int id : {IDC_TIMES_GROUP, IDC_MATCH_UNIQUE, IDC_SPECIFY, IDC_TIMES}) dlgEnableItem(this, id, transient);
  dlgEnableItem(this, IDC_MATCH_MODEL, transient && ModelHasTimeSteps());
  dlgEnableItem(this, IDC_INITIALIZE, specified);
  dlgEnableItem(this, IDC_USE_DATES, specified);
  dlgEnableItem(this, IDC_DATE, specified && useDates);
  dlgEnableItem(this, IDC_TIME, specified && useDates);
}

// Row 0 is the header, and in mode 2 an empty row follows the times for new entries: three times
// make five rows there and four in the other modes. Outside mode 2 both columns are fixed, so the
// times cannot be typed over.
void CDlgObs2ScatPts::FillTimesGrid() {
  const bool editable = m_timeMode == 2;
  const int count = static_cast<int>(times.size());
  m_grid->SetRowCount(1);
  m_grid->SetFixedColumnCount(editable ? 1 : 2);
  m_grid->SetRowCount(count + (editable ? 2 : 1));
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = kTimeColumn;
  kind->kind = useDates ? SHEET_TIME : SHEET_REAL;
  kind->withTime = true;
  m_grid->SetColumnKind(std::move(kind));
  m_grid->SetItemText(0, kTimeColumn, "Times");
  for (int i = 0; i < count; ++i) {
    const double t = times[static_cast<std::size_t>(i)];
    const int row = i + 1;
    if (useDates) {
      // A conversion is needed only when the stored form and the shown form differ. With matching
      // forms the value passes through unchanged.
      const double date = timesAreElapsed ? dateAfter(referenceDate, t) : t;
      if (auto* cell = dynamic_cast<CGridCellTimeCtrl*>(m_grid->GetCell(row, kTimeColumn)))
        cell->SetData(GridDateTime{date, 0});
      else
        m_grid->SetItemText(row, kTimeColumn, utFormatDateTime(EDate{date, true}, DT_DATE | DT_TIME));
    } else {
      const double elapsed = timesAreElapsed ? t : elapsedSince(referenceDate, t);
      m_grid->SetItemText(row, kTimeColumn, ouFormatReal(elapsed, -1, 15, 0));
    }
  }
  NumberTimeRows();
  // In a steady state measurement the list is empty, and the flag stays false so that the empty
  // grid is not taken for the user's specified times.
  m_gridHoldsSpecifiedTimes = editable && measurementIsTransient();
  // Cleared after the cells are filled, so that only what the user does from now on counts as an
  // edit.
  m_gridEdited = false;
  m_grid->Refresh();
}

void CDlgObs2ScatPts::NumberTimeRows() {
  const int last = m_grid->GetRowCount() - 1;
  // The last row in mode 2 is the empty entry row and gets no number until a row follows it.
  for (int row = 1; row <= last; ++row)
    m_grid->SetItemText(row, kNumberColumn, m_timeMode == 2 && row == last ? "" : std::to_string(row));
}

int CDlgObs2ScatPts::OnGridNotify(QWidget*, int code, int row, int) {
  // Clearing a cell counts as an edit too, because it removes a time from the list.
  if (code == GRID_END_EDIT || code == GRID_END_CLEAR) m_gridEdited = true;
  // An edit in the empty last row makes it a time: a fresh empty row follows.
  if (code == GRID_BEGIN_EDIT && m_timeMode == 2 && row == m_grid->GetRowCount() - 1) {
    m_grid->SetRowCount(m_grid->GetRowCount() + 1);
    NumberTimeRows();
    m_grid->Refresh();
  }
  return 0;
}

// Besides refusing text that does not read, keepSpecifiedTimes() copies typed times into the
// public times that the caller takes.
void CDlgObs2ScatPts::OnOK() {
  if (!keepSpecifiedTimes()) return;
  CDialogZELT::OnOK();
}

// The list has to be selected first: it can change useDates, which both the enabling of controls
// and the filling of the grid depend on.
void CDlgObs2ScatPts::switchToTimeMode() {
  showTimeMode();
  SelectTimeList();
  EnableControls();
  FillTimesGrid();
}

void CDlgObs2ScatPts::showTimeMode() {
  for (int mode = 0; mode < 3; ++mode) m_modeButtons[mode]->setChecked(mode == m_timeMode);
}

void CDlgObs2ScatPts::showReferenceDate() {
  const QDateTime shown = fnQtDateTime(EDate{referenceDate, true});
  // Unblocked, each setter would reach readReferenceDate(). After setDate() that would combine the
  // new date with the old time and store the result as the mode's reference date.
  const QSignalBlocker blockDate(m_date);
  const QSignalBlocker blockTime(m_time);
  m_date->setDate(shown.date());
  m_time->setTime(shown.time());
}

// Keeps the field and the box in step. setChecked() emits no clicked signal, so OnUseDatesTimes()
// does not run from here.
void CDlgObs2ScatPts::setUseDates(bool on) {
  useDates = on;
  m_useDates->setChecked(on);
}

bool scRunObservationConversionDialog(CoveragePoints& coverage, ObservationConversionChoice& choice) {
  CDlgObs2ScatPts dialog(coverage, QApplication::activeWindow());
  // Replaces the coverage's name set by the constructor. Both values must be in place before
  // DoModal(), as the dialog's initialization loads them into the controls.
  dialog.name = choice.name;
  dialog.measurementIndex = choice.measurementIndex;
  if (dialog.DoModal() != 1) return false;
  choice = {dialog.name, dialog.measurementIndex, dialog.times, dialog.timesAreElapsed, dialog.useDates,
            dialog.referenceDate};
  return true;
}
