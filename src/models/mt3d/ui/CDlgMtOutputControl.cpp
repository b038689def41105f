/*
 * Edits a working copy of the output control record, so nothing reaches the caller before OK. The
 * constructor builds the controls, DoDataExchange moves values between them and the record in
 * either direction, and the chosen radio button decides whether the times button or the interval
 * edit is enabled. The print times are edited in a second dialog, whose result goes into the same
 * working copy. mtEditOutputControl runs the dialog and copies the record and the generation
 * settings back.
 */
#include "models/mt3d/ui/CDlgMtOutputControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum {
  IDD_OUTPUT_CONTROL = 4483, IDC_CONCENTRATION = 17, IDC_PARTICLES = 21, IDC_RETARDATION = 25, IDC_DISPERSION = 29,
  IDC_AT_TIMES = 34, IDC_AT_END = 35, IDC_AT_INTERVAL = 36, IDC_TIMES = 1100, IDC_INTERVAL = 31,
  IDC_SAVE_CONCENTRATION = 5, IDC_SAVE_MASS = 600,
};

struct FormatGroup {
  int id;
  const char* title;
  int mtoutputrec::*field;
};
constexpr FormatGroup kFormats[] = {
    {IDC_CONCENTRATION, "Concentration", &mtoutputrec::concentrationFormat},
    {IDC_PARTICLES, "Number of particles in each cell", &mtoutputrec::particlesFormat},
    {IDC_RETARDATION, "Retardation factor", &mtoutputrec::retardationFormat},
    {IDC_DISPERSION, "Dispersion coefficient", &mtoutputrec::dispersionFormat},
};

// Goes through a byte because the check box exchange takes an unsigned char by reference, while
// the record holds bools.
void exchangeCheck(CDataExchange& dx, int id, bool& value) {
  unsigned char byte = value ? 1 : 0;
  dlgDDXCheckByte(dx, id, byte);
  value = byte != 0;
}

}  // namespace

CDlgMtOutputControl::CDlgMtOutputControl(const mtoutputrec& rec, QWidget* parent)
    : CDialogZELT(IDD_OUTPUT_CONTROL, parent), record(rec) {
  setWindowTitle("Output Control");
  auto* formats = new QGridLayout;
  int n = 0;
  for (const FormatGroup& format : kFormats) {
    auto* group = new QGroupBox(format.title, this);
    auto* inside = new QVBoxLayout(group);
    auto* combo = new CComboBoxZELT(format.id, this);
    for (const char* entry : {"Print in wrap form", "Print in strip form", "Do not print"}) combo->AddString(entry);
    inside->addWidget(combo);
    // Two groups to a row: the third format has n = 2 and goes to row 1, column 0.
    formats->addWidget(group, n / 2, n % 2);
    ++n;
  }
  auto* when = new QGroupBox(this);
  auto* whenLayout = new QGridLayout(when);
  auto* atTimes = new CRadioButtonZELT("Print or save at specified times", IDC_AT_TIMES, this);
  auto* atEnd = new CRadioButtonZELT("Print or save at end of simulation only", IDC_AT_END, this);
  auto* atInterval = new CRadioButtonZELT("Print or save at specified interval:", IDC_AT_INTERVAL, this);
  auto* timesButton = new QPushButton("Times...", this);
  setKitControlId(timesButton, IDC_TIMES);
  // Qt makes push buttons in a dialog auto-default, so without this Enter could open the times
  // dialog instead of pressing OK.
  timesButton->setAutoDefault(false);
  whenLayout->addWidget(atTimes, 0, 0);
  whenLayout->addWidget(timesButton, 0, 1);
  whenLayout->addWidget(atEnd, 1, 0);
  whenLayout->addWidget(atInterval, 2, 0);
  whenLayout->addWidget(new CEditZELTInt(IDC_INTERVAL, this), 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(formats);
  layout->addWidget(when);
  layout->addWidget(
      new CToggleBoxZELT("Save binary concentration file (for postprocessing)", IDC_SAVE_CONCENTRATION, this));
  layout->addWidget(new CToggleBoxZELT("Save mass balance file", IDC_SAVE_MASS, this));
  layout->addLayout(kitHelpOkCancelRow(this));
  // The clicked signal comes from the user and not from setChecked, so OnInitDialog has to call
  // updateEnabling itself for the first state.
  for (QAbstractButton* radio : {static_cast<QAbstractButton*>(atTimes), static_cast<QAbstractButton*>(atEnd),
                                 static_cast<QAbstractButton*>(atInterval)})
    connect(radio, &QAbstractButton::clicked, this, [this] { updateEnabling(); });
  connect(timesButton, &QPushButton::clicked, this, [this] { OnTimes(); });
}

bool CDlgMtOutputControl::OnInitDialog() {
  if (auto* interval = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_INTERVAL)))
    interval->SetIntRange(1, 2147483647);
  const bool result = CDialogZELT::OnInitDialog();
  updateEnabling();
  return result;
}

void CDlgMtOutputControl::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (const FormatGroup& format : kFormats) {
    auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, format.id));
    if (!combo) continue;
    // The list position is the stored format code. A stored value outside the three entries is
    // shown as the nearest one: 7 appears as "Do not print" and is saved as 2 on OK.
    if (dx.m_bSaveAndValidate)
      record.*format.field = combo->currentIndex();
    else
      combo->setCurrentIndex(std::clamp(record.*format.field, 0, 2));
  }
  // The ids of the three radio buttons run on from IDC_AT_TIMES without a gap; only the first is
  // passed here.
  dlgDDXRadio(dx, IDC_AT_TIMES, record.printOption);
  dlgDDXInt(dx, IDC_INTERVAL, record.printInterval);
  exchangeCheck(dx, IDC_SAVE_CONCENTRATION, record.saveConcentration);
  exchangeCheck(dx, IDC_SAVE_MASS, record.saveMassBalance);
}

void CDlgMtOutputControl::updateEnabling() {
  dlgEnableItem(this, IDC_TIMES, dlgIsChecked(this, IDC_AT_TIMES));
  dlgEnableItem(this, IDC_INTERVAL, dlgIsChecked(this, IDC_AT_INTERVAL));
}

// Changes the working copy at once, yet a later Cancel of this dialog still drops the change. The
// times are sorted in ascending order and the count is taken from the list, so the two agree: 30,
// 10, 20 becomes 10, 20, 30 with a count of 3.
void CDlgMtOutputControl::OnTimes() {
  CDlgMtVarTimeSteps dialog(record.numPrintTimes, record.printTimes, settings, this);
  if (dialog.DoModal() != 1) return;
  settings = dialog.settings;
  record.printTimes = dialog.times;
  std::sort(record.printTimes.begin(), record.printTimes.end());
  record.numPrintTimes = static_cast<int>(record.printTimes.size());
}

// Returns false on Cancel with both arguments untouched, even when the times were edited and
// confirmed inside.
bool mtEditOutputControl(mtoutputrec& rec, mttimegeneration& generation) {
  CDlgMtOutputControl dialog(rec);
  dialog.settings = generation;
  if (dialog.DoModal() != 1) return false;
  rec = dialog.record;
  rec.isDefault = false;
  generation = dialog.settings;
  return true;
}
