/*
 * Builds its edit fields from constant tables that pair a control id with a member of the period
 * record, and moves the values by walking the same tables again in DoDataExchange. The caller
 * works through the public period and count members. The Courant check box also drives the unit
 * labels of the two step limits, which updateUnits rewrites at start-up and after each click.
 */
#include "models/utchem/ui/CDlgUtInitInj.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cfloat>
#include <climits>

#include "models/utchem/UtchemInjectionPeriods.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

constexpr int IDD_INITIALIZE = 1391, IDC_COURANT = 3020, IDC_COUNT = 30;

// One edit field: the pointer to member lets a single loop reach different doubles of the record,
// as period.*field.
struct PeriodEdit {
  int id;
  const char* label;
  double chinjperiodrec::*field;
  bool inTimeUnits;  // else a step size (days, none with Courant numbers) or a fraction
};
// The ids link each field made in the constructor to its value in DoDataExchange. The constructor
// also tests for 8, 3019 and 14 by number, so changing one of these here means changing it there.
constexpr PeriodEdit kSteps[] = {{5, "Initial time step size:", &chinjperiodrec::DT, false},
                                 {8, "Tol. for conc. change:", &chinjperiodrec::DCLIM, false},
                                 {3019, "Max time step size:", &chinjperiodrec::DTMAX, false},
                                 {14, "Min time step size:", &chinjperiodrec::DTMIN, false}};
constexpr PeriodEdit kOutputs[] = {{18, "Print data:", &chinjperiodrec::CUMPR1, true},
                                   {21, "Prod. data:", &chinjperiodrec::CUMHI1, true},
                                   {24, "Prod. histories:", &chinjperiodrec::WRHPV, true},
                                   {27, "Profiles:", &chinjperiodrec::WRPRF, true}};
constexpr PeriodEdit kLength{32, "Initial injection period length:", &chinjperiodrec::duration, true};

}  // namespace

CDlgUtInitInj::CDlgUtInitInj(const chtimerec& time, QWidget* parent)
    : CDialogZELT(IDD_INITIALIZE, parent) {
  setWindowTitle("Initialize");
  const QString units = chTimeUnitText(time);
  auto* steps = new QGroupBox("Time steps", this);
  auto* stepLayout = new QGridLayout(steps);
  int line = 0, stepUnit = 0;
  for (const PeriodEdit& e : kSteps) {
    stepLayout->addWidget(new QLabel(e.label, steps), line, 0);
    auto* edit = new CEditZELTFloat(e.id, steps);
    edit->SetDoubleRange(0.0, DBL_MAX);
    stepLayout->addWidget(edit, line, 1);
    auto* unit = new QLabel(e.id == 8 ? "(frac)" : "(days)", steps);
    // Only the maximum and minimum step rows match, filling m_stepUnits[0] and [1]. The array has
    // two places, so a further matching row needs a larger array.
    if (e.id == 3019 || e.id == 14) m_stepUnits[stepUnit++] = unit;
    stepLayout->addWidget(unit, line++, 2);
    if (e.id == 8) {
      auto* courant = new CToggleBoxZELT("Use courant numbers", IDC_COURANT, steps);
      stepLayout->addWidget(courant, line++, 0, 1, 3);
      connect(courant, &QAbstractButton::clicked, this, [this] { updateUnits(); });
    }
  }
  auto* outputs = new QGroupBox("Output intervals", this);
  auto* outputLayout = new QGridLayout(outputs);
  line = 0;
  for (const PeriodEdit& e : kOutputs) {
    outputLayout->addWidget(new QLabel(e.label, outputs), line, 0);
    auto* edit = new CEditZELTFloat(e.id, outputs);
    edit->SetDoubleRange(0.0, DBL_MAX);
    outputLayout->addWidget(edit, line, 1);
    outputLayout->addWidget(new QLabel(units, outputs), line++, 2);
  }
  auto* periods = new QGridLayout;
  periods->addWidget(new QLabel("Number of injection periods:", this), 0, 0);
  auto* countEdit = new CEditZELTInt(IDC_COUNT, this);
  // The lower limit is 1, matching the initial value of count.
  countEdit->SetIntRange(1, INT_MAX);
  periods->addWidget(countEdit, 0, 1);
  periods->addWidget(new QLabel(kLength.label, this), 1, 0);
  auto* length = new CEditZELTFloat(kLength.id, this);
  length->SetDoubleRange(0.0, DBL_MAX);
  periods->addWidget(length, 1, 1);
  periods->addWidget(new QLabel(units, this), 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(steps);
  layout->addWidget(outputs);
  layout->addLayout(periods);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgUtInitInj::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (const PeriodEdit& e : kSteps) dlgDDXDouble(dx, e.id, period.*e.field, -1);
  for (const PeriodEdit& e : kOutputs) dlgDDXDouble(dx, e.id, period.*e.field, -1);
  dlgDDXDouble(dx, kLength.id, period.*kLength.field, -1);
  dlgDDXCheckByte(dx, IDC_COURANT, period.ITIME);
  dlgDDXInt(dx, IDC_COUNT, count);
}

bool CDlgUtInitInj::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Called after the base class's start-up, so that the labels follow the check box as it stands
  // then and not only after a click.
  updateUnits();
  return result;
}

void CDlgUtInitInj::updateUnits() {
  // The box is found by type alone, so a second CToggleBoxZELT in this dialog would make the
  // result depend on the order of the children. If none is found the labels show days.
  const auto* courant = findChild<CToggleBoxZELT*>();
  const bool numbers = courant && courant->isChecked();
  for (QLabel* unit : m_stepUnits) unit->setText(numbers ? "" : "(days)");
}
