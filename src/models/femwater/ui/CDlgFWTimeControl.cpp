/*
 * Edits the run length, the time stepping and the reference time in members of the dialog, which
 * fwEditTimeControl fills from the record and copies back after OK. Numbers and the step kind pass
 * through DoDataExchange, while the date lives in one EDate that two pickers show and change
 * together. Two things bypass this copy: the id of the variable step series is kept even after
 * Cancel, and OnOK sets the date flag directly on the condition curves.
 */
#include "models/femwater/ui/CDlgFWTimeControl.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "data/series/ui/DlgXYSeries.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/XYSeries.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

CDlgFWTimeControl::CDlgFWTimeControl(QWidget* parent)
    : CDialogZELT(IDD, parent), m_datePicker(new QDateEdit(this)), m_timePicker(new QTimeEdit(this)) {
  setWindowTitle("FEMWATER Time Control");
  auto* grid = new QGridLayout;
  fwAddRealRow(grid, this, "Maximum simulation time:", IDC_MAX_TIME, 20050);
  auto* constant = new CRadioButtonZELT("Constant time step:", IDC_CONSTANT, this);
  auto* variable = new CRadioButtonZELT("Variable time step", IDC_VARIABLE, this);
  fwPairRadios(this, constant, variable);
  auto* units = new QLabel(this);
  setKitControlId(units, 20051);
  grid->addWidget(constant, 1, 0);
  grid->addWidget(new CEditZELTFloat(IDC_CONSTANT_STEP, this), 1, 1);
  grid->addWidget(units, 1, 2);
  auto* times = new CButtonZELT("Variable Times...", IDC_VARIABLE_TIMES, this);
  times->setAutoDefault(false);
  grid->addWidget(variable, 2, 0);
  grid->addWidget(times, 2, 1);
  auto* reference = new QGroupBox("Reference time", this);
  auto* referenceGrid = new QGridLayout(reference);
  auto* useDates = new CToggleBoxZELT("Use dates/times", IDC_USE_DATES, this);
  setKitControlId(m_datePicker, IDC_DATE);
  setKitControlId(m_timePicker, IDC_TIME);
  m_datePicker->setCalendarPopup(true);
  m_datePicker->setDisplayFormat("yyyy-MM-dd");
  m_timePicker->setDisplayFormat("HH:mm:ss");
  auto* dateLabel = new QLabel("Date:", this);
  auto* timeLabel = new QLabel("Time:", this);
  setKitControlId(dateLabel, IDC_DATE_LABEL);
  setKitControlId(timeLabel, IDC_TIME_LABEL);
  referenceGrid->addWidget(useDates, 0, 0, 1, 2);
  referenceGrid->addWidget(dateLabel, 1, 0);
  referenceGrid->addWidget(m_datePicker, 1, 1);
  referenceGrid->addWidget(timeLabel, 2, 0);
  referenceGrid->addWidget(m_timePicker, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(reference);
  layout->addLayout(kitHelpOkCancelRow(this));
  // clicked fires on user action and not when code sets a radio, so OnInitDialog has to repeat
  // this enabling for the loaded value.
  connect(constant, &QAbstractButton::clicked, this, [this] { OnStepKind(false); });
  connect(variable, &QAbstractButton::clicked, this, [this] { OnStepKind(true); });
  connect(times, &QAbstractButton::clicked, this, [this] { OnVariableTimes(); });
  // toggled also fires when code changes the box, but not when the state stays the same. An
  // unticked box loaded with false emits nothing, which is why OnInitDialog calls EnableDates
  // itself.
  connect(useDates, &QAbstractButton::toggled, this, [this](bool on) { EnableDates(on); });
  connect(m_datePicker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnPickerChanged(); });
  connect(m_timePicker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnPickerChanged(); });
}

bool CDlgFWTimeControl::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  ShowDate();
  EnableDates(used);
  const bool variable = variableTimeSteps == 1;
  dlgEnableItem(this, IDC_CONSTANT_STEP, !variable);
  dlgEnableItem(this, IDC_VARIABLE_TIMES, variable);
  // With variable steps the constant step field is disabled and cannot take the focus, so the
  // maximum time gets it.
  if (QWidget* focus = kitDialogItem(this, variable ? IDC_MAX_TIME : IDC_CONSTANT_STEP)) focus->setFocus();
  return result;
}

void CDlgFWTimeControl::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_MAX_TIME, maxSimulationTime, -1);
  dlgDDXDouble(dx, IDC_CONSTANT_STEP, constantTimeStep, -1);
  // The pair is stored as an index: 0 for the constant step, 1 for variable steps.
  dlgDDXRadio(dx, IDC_CONSTANT, variableTimeSteps);
  // Load only; OnOK reads the box back once the numbers have passed.
  if (!dx.m_bSaveAndValidate) {
    if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_DATES))) box->setChecked(used);
  }
}

void CDlgFWTimeControl::OnStepKind(bool variable) {
  dlgEnableItem(this, IDC_CONSTANT_STEP, !variable);
  dlgEnableItem(this, IDC_VARIABLE_TIMES, variable);
  if (QWidget* focus = kitDialogItem(this, variable ? IDC_MAX_TIME : IDC_CONSTANT_STEP)) focus->setFocus();
}

void CDlgFWTimeControl::EnableDates(bool on) {
  for (int id : {IDC_DATE, IDC_TIME, IDC_DATE_LABEL, IDC_TIME_LABEL}) dlgEnableItem(this, id, on);
}

// Puts the parts of date into both pickers. An invalid date or a year of 0 or less leaves them
// showing what they had. Seconds are cut to whole ones for display, so 30.7 appears as 30, but
// date itself is not changed here.
void CDlgFWTimeControl::ShowDate() {
  const reftimerec r = fnRefTimeFromDate(date);
  // Without the blockers setDate would call OnPickerChanged halfway through, with the new day but
  // the old time, and rewrite date from that mixture.
  const QSignalBlocker blockDate(m_datePicker), blockTime(m_timePicker);
  if (date.valid && r.year > 0) {
    m_datePicker->setDate(QDate(r.year, r.month, r.day));
    m_timePicker->setTime(QTime(r.hour, r.minute, static_cast<int>(r.seconds)));
  }
}

// Rebuilds date from the day of one picker and the time of the other, whichever of them changed.
// Seconds come back whole, so a fraction held before is dropped at the first change.
void CDlgFWTimeControl::OnPickerChanged() {
  const QDate day = m_datePicker->date();
  const QTime time = m_timePicker->time();
  reftimerec r;
  r.year = day.year(), r.month = day.month(), r.day = day.day();
  r.hour = time.hour(), r.minute = time.minute(), r.seconds = time.second();
  date = fnDateFromRefTime(r);
  date.valid = day.isValid() && time.isValid();
  ShowDate();
}

void CDlgFWTimeControl::OnVariableTimes() {
  // The id is passed by address, so the editor can replace it; fwEditTimeControl reads it back
  // after DoModal.
  xyEditSeries(XY_NO_LIST, &variableTimeStepSeries, 0, "time", "time step", -1, nullptr, nullptr);
}

void CDlgFWTimeControl::OnOK() {
  // Has to come first, because the curve flags below are changed directly and a later refusal
  // would not undo them.
  if (!UpdateData(true)) return;
  used = dlgIsChecked(this, IDC_USE_DATES);
  std::vector<int> curves;
  xyGetSeriesInList(kFwBcCurveList, curves);
  for (int id : curves) xySetDateTimeFlag(id, used);
  CDialogZELT::OnOK();
}

bool fwEditTimeControl() {
  femwaterrec& r = fwRecord();
  CDlgFWTimeControl dialog;
  dialog.maxSimulationTime = r.maxSimulationTime;
  dialog.constantTimeStep = r.constantTimeStep;
  dialog.variableTimeSteps = r.output.variableTimeSteps;
  dialog.variableTimeStepSeries = r.variableTimeStepSeries;
  dialog.used = r.referenceTime.used;
  dialog.date = fnDateFromRefTime(r.referenceTime);
  const int result = dialog.DoModal();
  // The series editor stores the curve it made or emptied at once, so its id is kept either way.
  r.variableTimeStepSeries = dialog.variableTimeStepSeries;
  if (result != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  r.maxSimulationTime = dialog.maxSimulationTime;
  r.constantTimeStep = dialog.constantTimeStep;
  r.output.variableTimeSteps = dialog.variableTimeSteps;
  // An invalid date is stored with -1 in its parts, which ShowDate does not display. The true that
  // ends this list does not last: the next line sets the flag from the check box.
  reftimerec time = dialog.date.valid ? fnRefTimeFromDate(dialog.date) : reftimerec{-1, -1, -1, -1, -1, -1.0, true};
  time.used = dialog.used;
  r.referenceTime = time;
  return true;
}
