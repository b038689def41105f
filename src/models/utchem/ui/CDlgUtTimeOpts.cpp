/*
 * Edits the output and stop units, step mode, reference time and injection periods on a private
 * copy of the time record. The radio buttons and the check box travel through DoDataExchange,
 * while the maximum time, its unit and the reference date are labels that are set by hand from the
 * record. update() joins the two: it reads the controls into the record and then refreshes the
 * labels and enabled states. The command stores the copy after OK and then brings the well
 * schedules in line with it.
 */
#include "models/utchem/ui/CDlgUtTimeOpts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "core/project/ProjectState.h"
#include "data/tree/ui/DlgRefTime.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemWellSeries.h"
#include "models/utchem/ui/CDlgUTInjections.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int IDD_TIME_OPTIONS = 1389, IDC_OUTPUT_DAYS = 5, IDC_OUTPUT_PV = 6, IDC_STOP_DAYS = 8, IDC_STOP_PV = 9,
              IDC_MAX_TIME = 2232, IDC_MAX_TIME_UNITS = 16, IDC_PERIODS = 13, IDC_CONSTANT = 50, IDC_AUTOMATIC = 12,
              IDC_REFERENCE_TEXT = 18, IDC_EDIT_REFERENCE = 15, IDC_USE_DATES = 30;

// Appends both buttons to the shared radios list, from which the constructor later picks the stop
// pair by id.
QGroupBox* radioPair(QWidget* parent, const char* title, int first, int second, const char* a, const char* b,
                     std::vector<CRadioButtonZELT*>& radios) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(group);
  for (auto [id, caption] : {std::pair{first, a}, std::pair{second, b}}) {
    auto* radio = new CRadioButtonZELT(caption, id, group);
    layout->addWidget(radio);
    radios.push_back(radio);
  }
  return group;
}

}  // namespace

CDlgUtTimeOpts::CDlgUtTimeOpts(const chtimerec& time, QWidget* parent)
    : CDialogZELT(IDD_TIME_OPTIONS, parent),
      record(time),
      m_maxTime(new QLabel(this)),
      m_maxTimeUnits(new QLabel(this)),
      m_referenceLabel(new QLabel("Value:", this)),
      m_referenceText(new QLabel(this)) {
  setWindowTitle("Time Options");
  setKitControlId(m_maxTime, IDC_MAX_TIME);
  setKitControlId(m_maxTimeUnits, IDC_MAX_TIME_UNITS);
  setKitControlId(m_referenceLabel, 17);
  setKitControlId(m_referenceText, IDC_REFERENCE_TEXT);
  std::vector<CRadioButtonZELT*> radios;
  auto* intervals = new QGroupBox("Intervals", this);
  auto* intervalLayout = new QVBoxLayout(intervals);
  intervalLayout->addWidget(radioPair(intervals, "Output", IDC_OUTPUT_DAYS, IDC_OUTPUT_PV, "Days", "Pore volumes",
                                      radios));
  intervalLayout->addWidget(radioPair(intervals, "Max && Inject. Times", IDC_STOP_DAYS, IDC_STOP_PV, "Days",
                                      "Pore volumes", radios));
  auto* maxRow = new QHBoxLayout;
  maxRow->addWidget(new QLabel("Max simulation time:", intervals));
  maxRow->addWidget(m_maxTime);
  maxRow->addWidget(m_maxTimeUnits);
  intervalLayout->addLayout(maxRow);
  auto* periods = new CButtonZELT("Injection Periods...", IDC_PERIODS, intervals);
  intervalLayout->addWidget(periods);
  auto* steps = radioPair(this, "Time step size", IDC_CONSTANT, IDC_AUTOMATIC, "Constant", "Automatic", radios);
  auto* reference = new QGroupBox("Reference time", this);
  auto* referenceLayout = new QGridLayout(reference);
  auto* useDates = new CToggleBoxZELT("Use dates/times", IDC_USE_DATES, reference);
  auto* edit = new CButtonZELT("Edit...", IDC_EDIT_REFERENCE, reference);
  referenceLayout->addWidget(useDates, 0, 0, 1, 3);
  referenceLayout->addWidget(m_referenceLabel, 1, 0);
  referenceLayout->addWidget(m_referenceText, 1, 1);
  referenceLayout->addWidget(edit, 1, 2);
  // Of the radio buttons only the stop pair affects a label, the unit after the maximum time, so
  // the others need no refresh on a click.
  for (CRadioButtonZELT* radio : radios)
    if (kitControlId(radio) == IDC_STOP_DAYS || kitControlId(radio) == IDC_STOP_PV)
      connect(radio, &QAbstractButton::clicked, this, [this] { update(); });
  connect(useDates, &QAbstractButton::clicked, this, [this] { update(); });
  connect(periods, &QAbstractButton::clicked, this, [this] { OnInjectionPeriods(); });
  connect(edit, &QAbstractButton::clicked, this, [this] { onEditReferenceTime(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intervals);
  layout->addWidget(steps);
  layout->addWidget(reference);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgUtTimeOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The first two pairs have consecutive ids (5 and 6, 8 and 9) and are named by their first id.
  // The step pair is 50 and 12, so both ids are listed.
  dlgDDXRadio(dx, IDC_OUTPUT_DAYS, record.ICUMTM);
  dlgDDXRadio(dx, IDC_STOP_DAYS, record.ISTOP);
  dlgDDXRadio(dx, {IDC_CONSTANT, IDC_AUTOMATIC}, record.autoTimeStep);
  dlgDDXCheckByte(dx, IDC_USE_DATES, record.useRefTime);
}

bool CDlgUtTimeOpts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // update() starts by reading the controls into the record, so it must come after the base class
  // has initialised them; the other way round, unset controls would overwrite the record.
  update();
  return result;
}

void CDlgUtTimeOpts::update() {
  UpdateData(true);
  const bool dates = record.useRefTime != 0;
  m_referenceText->setEnabled(dates);
  kitDialogItem(this, IDC_EDIT_REFERENCE)->setEnabled(dates);
  std::string text;
  fnFormatRefTimeDate(record.referenceTime, 0.0, text);
  m_referenceText->setText(QString::fromStdString(text));
  m_maxTime->setText(QString::fromStdString(ouFormatReal(record.TMAX, 4, 15, 0)));
  // ISTOP 1 is the second button of the stop pair, pore volumes; any other value is shown as days.
  m_maxTimeUnits->setText(record.ISTOP == 1 ? "(pv)" : "(days)");
}

void CDlgUtTimeOpts::onEditReferenceTime() {
  // Changes the working copy in place. The reference time is not part of DoDataExchange, so the
  // read at the start of update() does not undo the edit.
  fnEditRefTime(record.referenceTime, this);
  update();
}

void CDlgUtTimeOpts::OnInjectionPeriods() {
  // Brings pending radio and check box choices into the record first. The injection dialog then
  // starts from them, and they survive when its record replaces this one below.
  UpdateData(true);
  CDlgUTInjections dialog(record, this);
  if (dialog.DoModal() != 1) return;
  record = dialog.record;
  UpdateData(false);
  // TMAX is shown in a label outside the data exchange, so UpdateData(false) alone would leave the
  // old figure.
  m_maxTime->setText(QString::fromStdString(ouFormatReal(record.TMAX, 4, 15, 0)));
}

bool chTimeOptionsCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUtTimeOpts dialog(sim->time);
  if (dialog.DoModal() != 1) return false;
  sim->time = dialog.record;
  // Must follow the assignment above, since the schedules are matched to the times held in the
  // simulation.
  chSyncWellSeries(*sim);
  setProjectModifiedFlags(PM_UTCHEM, 1);
  drRequestRedraw(0);
  return true;
}
