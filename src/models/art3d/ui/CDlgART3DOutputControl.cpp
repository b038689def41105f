/*
 * Edits the output control on a copy that the command writes back to the simulation only on OK.
 * The two numbers travel through data exchange, while the check box and the date and time pickers
 * are filled by hand in OnInitDialog and read by hand in OnOK. The check box decides whether the
 * pickers are enabled, not whether their date is kept.
 */
#include "models/art3d/ui/CDlgART3DOutputControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <climits>

#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

constexpr int kTimeUnitsLabel = 20050;

QLabel* unitsLabel(int id, QWidget* parent) {
  std::string text;
  gnGetUnitsLabel(id, text);
  auto* label = new QLabel(QString::fromStdString(text), parent);
  // The label's control id is the same number as its units id.
  setKitControlId(label, id);
  return label;
}

}  // namespace

CDlgART3DOutputControl::CDlgART3DOutputControl(const EArt3dOutputControl& c, QWidget* parent)
    : CDialogZELT(IDD_ART3D_OUTPUT_CONTROL, parent),
      control(c),
      m_useDates(new QCheckBox("Use dates/times", this)),
      m_date(new QDateEdit(this)),
      m_time(new QTimeEdit(this)),
      m_dateLabel(new QLabel("Date:", this)),
      m_timeLabel(new QLabel("Time:", this)) {
  setWindowTitle("ART3D Output Control");
  setKitControlId(m_useDates, IDC_USE_DATES);
  setKitControlId(m_date, IDC_DATE);
  setKitControlId(m_time, IDC_TIME);
  m_date->setCalendarPopup(true);
  m_date->setDisplayFormat("yyyy-MM-dd");
  m_time->setDisplayFormat("HH:mm:ss");
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Total simulation time:", this), 0, 0);
  fields->addWidget(new CEditZELTFloat(IDC_TOTAL_TIME, this), 0, 1);
  fields->addWidget(unitsLabel(kTimeUnitsLabel, this), 0, 2);
  fields->addWidget(new QLabel("Number of output time steps:", this), 1, 0);
  fields->addWidget(new CEditZELTInt(IDC_NUM_STEPS, this), 1, 1);
  fields->addWidget(new CSpinButtonCtrlZELT(IDC_STEPS_SPIN, this), 1, 2);
  auto* box = new QGroupBox("Reference time", this);
  auto* picks = new QGridLayout(box);
  picks->addWidget(m_useDates, 0, 0, 1, 2);
  picks->addWidget(m_dateLabel, 1, 0);
  picks->addWidget(m_date, 1, 1);
  picks->addWidget(m_timeLabel, 2, 0);
  picks->addWidget(m_time, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(box);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_useDates, &QCheckBox::toggled, this, [this](bool on) { enablePickers(on); });
}

void CDlgART3DOutputControl::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_TOTAL_TIME, control.totalTime, -1);
  dlgDDXInt(dx, IDC_NUM_STEPS, control.numSteps);
}

bool CDlgART3DOutputControl::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  auto* spin = static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_STEPS_SPIN));
  // The range is set before the position, so that the stored step count falls inside it when
  // SetPos runs.
  spin->SetRange(0, INT_MAX);
  dlgPairControls(this, IDC_NUM_STEPS, IDC_STEPS_SPIN);
  spin->SetPos(control.numSteps);
  const reftimerec r = fnRefTimeFromDate(control.refDate);
  // A year of -1 means there is no reference date to show; the pickers then keep Qt's own starting
  // date and time.
  if (r.year != -1) {
    m_date->setDate(QDate(r.year, r.month, r.day));
    // The fraction of a second is cut off: 30.7 shows as 30, and OK stores 30.
    m_time->setTime(QTime(r.hour, r.minute, static_cast<int>(r.seconds)));
  }
  m_useDates->setChecked(control.useDates != 0);
  // Called directly because toggled fires only on a change. The box starts unchecked, so
  // setChecked(false) emits nothing and the pickers would stay enabled.
  enablePickers(control.useDates != 0);
  return result;
}

void CDlgART3DOutputControl::enablePickers(bool enable) {
  for (QWidget* w : {static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_time), static_cast<QWidget*>(m_dateLabel),
                     static_cast<QWidget*>(m_timeLabel)})
    w->setEnabled(enable);
}

void CDlgART3DOutputControl::OnOK() {
  control.useDates = m_useDates->isChecked() ? 1 : 0;
  const QDate d = m_date->date();
  const QTime t = m_time->time();
  // The date is stored even with the box unchecked, so it is there again if dates are switched on
  // later.
  control.refDate = fnDateFromRefTime({d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second()), true});
  CDialogZELT::OnOK();
}

void artOutputControlCommand() {
  artSimulationRecord& s = artSimulation();
  // The record is created before the dialog opens because the dialog copies from it; after Cancel
  // it remains, with its default values, and the project is not marked modified.
  if (!s.outputControl) s.outputControl = std::make_unique<EArt3dOutputControl>();
  CDlgART3DOutputControl dialog(*s.outputControl, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  *s.outputControl = dialog.control;
  setProjectModifiedFlags(PM_DATA, 1);
}
