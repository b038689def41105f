/*
 * Edits the options of two estimation engines on the pages of one sheet, both working straight on
 * the simulation's estimation record. Numbers and the print interval radios pass through
 * DoDataExchange in both directions, while check boxes are loaded there and stored in OnOK. The
 * PEST page also corrects related numbers as an edit is left, and repeats two of those rules
 * before storing.
 */
#include "models/modflow/mf2kfiles/ui/CMf2kParamEstOptions.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/project/ProjectState.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// The pages reuse numbers: 24, 1023 and 1024 each stand for one control on the MF2K page and
// another on the PEST page. Lookups therefore have to start from the page itself, not from the
// sheet.
enum {
  IDD_MF2K = 106, IDD_PEST = 285,
  // MF2K page
  IDC_MAX_ITER = 24, IDC_MAX_CHANGE = 12, IDC_CLOSURE = 13, IDC_SOSC = 14, IDC_SUPPRESS = 1021, IDC_LOG = 1022,
  IDC_EIGEN = 1023, IDC_FIRST_LAST = 1024, IDC_EVERY = 1025,
  // PEST page
  IDC_NOPTMAX = 24, IDC_NPHISTP = 2113, IDC_MAXRELITER = 2114, IDC_PHIREDSTP = 2115, IDC_NRELPAR = 25,
  IDC_RELPARSTP = 15, IDC_RELPARMAX = 16, IDC_FACPARMAX = 17, IDC_SEN_DERIVATIVES = 2112, IDC_ICOV = 2116,
  IDC_ICOR = 2117, IDC_IEIG = 1023, IDC_PHIMLIM = 2133, IDC_PHIMACCEPT = 2135, IDC_FRACPHIM = 2134,
  IDC_POWER = 2164, IDC_AUI = 1024,
};
constexpr double kMinPower = 0.1, kMaxPower = 10.0, kAcceptFactor = 1.1;

// The tolerance grows with the numbers, about 4.4e-16 for two values near 1, so rounding in the
// last bits does not count as a difference. Two zeros give 0 > 0 and count as equal.
bool differs(double a, double b) { return std::fabs(a - b) > std::fabs((a + b) * 0x1p-52); }

CEditZELTFloat* realEdit(QWidget* page, QFormLayout* form, const char* label, int id) {
  auto* edit = new CEditZELTFloat(id, page);
  form->addRow(label, edit);
  return edit;
}

// Counts of iterations take whole numbers only.
void paramEstIntegerEdit(QWidget* page, QFormLayout* form, const char* label, int id) {
  form->addRow(label, new CEditZELTInt(id, page));
}

void mf2kParamEstOptionsCheck(QWidget* page, int id, bool on) {
  if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(page, id))) box->setChecked(on);
}

}  // namespace

CDlgMf2kParamEstMF2K::CDlgMf2kParamEstMF2K(EMfSimulation& simulation, QWidget* parent)
    : CPropertyPageZELT(IDD_MF2K, parent), m_simulation(simulation) {
  SetPageTitle("MF2K");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  paramEstIntegerEdit(this, form, "Max number of iterations:", IDC_MAX_ITER);
  realEdit(this, form, "Max fractional change for one iteration:", IDC_MAX_CHANGE);
  realEdit(this, form, "Parameter estimation closure criterion:", IDC_CLOSURE);
  realEdit(this, form, "Second convergence criterion:", IDC_SOSC);
  layout->addLayout(form);
  layout->addWidget(new CToggleBoxZELT("Suppress printing to the screen", IDC_SUPPRESS, this));
  layout->addWidget(new CToggleBoxZELT("Max change applies to log xform values", IDC_LOG, this));
  layout->addWidget(new CToggleBoxZELT("Print eigenvalues and eigenvectors", IDC_EIGEN, this));
  auto* interval = new QGroupBox("Summary statistics print interval", this);
  auto* radios = new QVBoxLayout(interval);
  radios->addWidget(new CRadioButtonZELT("First and last iteration", IDC_FIRST_LAST, interval));
  radios->addWidget(new CRadioButtonZELT("Every iteration", IDC_EVERY, interval));
  layout->addWidget(interval);
}

void CDlgMf2kParamEstMF2K::DoDataExchange(CDataExchange& dx) {
  mfparameterestimation& e = m_simulation.estimation;
  dlgDDXInt(dx, IDC_MAX_ITER, e.maxIterations);
  dlgDDXDouble(dx, IDC_MAX_CHANGE, e.maxChange, -1);
  dlgDDXDouble(dx, IDC_CLOSURE, e.closure, -1);
  dlgDDXDouble(dx, IDC_SOSC, e.secondClosure, -1);
  // Stores 0 for first and last iteration and 1 for every iteration. Only the first id is passed,
  // so 1025 has to follow 1024.
  dlgDDXRadio(dx, IDC_FIRST_LAST, e.printInterval);
  // The flag is false while the controls are being filled. Without this test a store would put the
  // old values back over the user's ticks before OnOK reads them.
  if (!dx.m_bSaveAndValidate) {
    mf2kParamEstOptionsCheck(this, IDC_SUPPRESS, e.suppressScreen);
    mf2kParamEstOptionsCheck(this, IDC_LOG, e.changeOfLogValues);
    mf2kParamEstOptionsCheck(this, IDC_EIGEN, e.printEigenvalues);
  }
}

void CDlgMf2kParamEstMF2K::OnOK() {
  CPropertyPageZELT::OnOK();
  mfparameterestimation& e = m_simulation.estimation;
  e.suppressScreen = dlgIsChecked(this, IDC_SUPPRESS);
  e.changeOfLogValues = dlgIsChecked(this, IDC_LOG);
  e.printEigenvalues = dlgIsChecked(this, IDC_EIGEN);
}

CDlgMf2kParamEstPEST::CDlgMf2kParamEstPEST(EMfSimulation& simulation, QWidget* parent)
    : CPropertyPageZELT(IDD_PEST, parent), m_simulation(simulation) {
  SetPageTitle("PEST");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  paramEstIntegerEdit(this, form, "Max # of iterations:", IDC_NOPTMAX);
  paramEstIntegerEdit(this, form, "Max # of iterations with no improvement:", IDC_NPHISTP);
  paramEstIntegerEdit(this, form, "Max # of relative convergence iterations:", IDC_MAXRELITER);
  realEdit(this, form, "Relative convergence limit:", IDC_PHIREDSTP);
  paramEstIntegerEdit(this, form, "Max # of relative parameter change iterations:", IDC_NRELPAR);
  realEdit(this, form, "Relative parameter change criterion:", IDC_RELPARSTP);
  realEdit(this, form, "Max relative parameter change per iteration:", IDC_RELPARMAX);
  realEdit(this, form, "Max factor parameter change per iteration:", IDC_FACPARMAX);
  layout->addLayout(form);
  layout->addWidget(new CToggleBoxZELT("Use MF2K SEN process to calculate derivatives", IDC_SEN_DERIVATIVES, this));
  auto* matrices = new QGroupBox("Run-time Matrix Options", this);
  auto* boxes = new QVBoxLayout(matrices);
  boxes->addWidget(new CToggleBoxZELT("Covariance Matrix", IDC_ICOV, matrices));
  boxes->addWidget(new CToggleBoxZELT("Correlation coefficient matrix", IDC_ICOR, matrices));
  boxes->addWidget(new CToggleBoxZELT("Eigenvector matrix", IDC_IEIG, matrices));
  layout->addWidget(matrices);
  auto* regularization = new QGroupBox("Regularization Options", this);
  auto* regular = new QFormLayout(regularization);
  CEditZELTFloat* phimlim = realEdit(this, regular, "Measurement obj func upper limit (PHIMLIM):", IDC_PHIMLIM);
  CEditZELTFloat* phimaccept =
      realEdit(this, regular, "Measurement obj func accept. level (PHIMACCEPT):", IDC_PHIMACCEPT);
  realEdit(this, regular, "(FRACPHIM):", IDC_FRACPHIM);
  layout->addWidget(regularization);
  auto* prior = new QFormLayout;
  CEditZELTFloat* power = realEdit(this, prior, "Prior information power factor:", IDC_POWER);
  layout->addLayout(prior);
  layout->addWidget(new CToggleBoxZELT(
      "Automatic user intervention (Extremely powerful but can take extra model runs)", IDC_AUI, this));
  // editingFinished comes when an edit loses the focus or Return is pressed, not at each
  // keystroke. A half-typed number is thus left alone; otherwise the first 0 of 0.5 would turn
  // into 0.1 in the power factor.
  connect(phimlim, &QLineEdit::editingFinished, this, [this] { OnLeavePhimlim(); });
  connect(phimaccept, &QLineEdit::editingFinished, this, [this] { OnLeavePhimaccept(); });
  connect(power, &QLineEdit::editingFinished, this, [this] { OnLeavePowerFactor(); });
}

bool CDlgMf2kParamEstPEST::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  // Taken after the base call has filled the edits, so that leaving an unchanged limit compares
  // equal. With the initial 0.0 kept, the first visit to a nonzero limit would overwrite the
  // stored acceptance level.
  m_keptPhimlim = Value(IDC_PHIMLIM);
  return result;
}

// An id that is not a real-number edit on this page reads as 0.0. The const_cast only serves the
// lookup; the control is not changed.
double CDlgMf2kParamEstPEST::Value(int id) const {
  const auto* edit = dynamic_cast<const CEditZELTFloat*>(kitDialogItem(const_cast<CDlgMf2kParamEstPEST*>(this), id));
  return edit ? edit->GetDouble() : 0.0;
}

void CDlgMf2kParamEstPEST::SetValue(int id, double value) {
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, id))) edit->SetDouble(value, -1);
}

void CDlgMf2kParamEstPEST::OnLeavePhimlim() {
  const double phimlim = Value(IDC_PHIMLIM);
  // A new limit takes the acceptance level with it: changing 10 to 20 sets the level to 22,
  // whatever it was. Passing through the edit without a change keeps a level the user typed.
  if (differs(phimlim, m_keptPhimlim)) SetValue(IDC_PHIMACCEPT, kAcceptFactor * phimlim);
  m_keptPhimlim = phimlim;
}

void CDlgMf2kParamEstPEST::OnLeavePhimaccept() {
  const double phimlim = Value(IDC_PHIMLIM), phimaccept = Value(IDC_PHIMACCEPT);
  // The acceptance level is meant to lie above the limit by more than rounding. With a limit of
  // 10, a level of 10.5 stays, while 10 or 8 becomes 11.
  if (!(phimaccept > phimlim && differs(phimaccept, phimlim))) SetValue(IDC_PHIMACCEPT, kAcceptFactor * phimlim);
}

void CDlgMf2kParamEstPEST::OnLeavePowerFactor() {
  const double power = Value(IDC_POWER);
  // Keeps the factor within 0.1 to 10: 0.05 becomes 0.1 and 25 becomes 10. A value that misses a
  // bound only by rounding is not rewritten.
  if (power < kMinPower && differs(power, kMinPower)) SetValue(IDC_POWER, kMinPower);
  if (power > kMaxPower && differs(power, kMaxPower)) SetValue(IDC_POWER, kMaxPower);
}

void CDlgMf2kParamEstPEST::DoDataExchange(CDataExchange& dx) {
  mfparameterestimation& e = m_simulation.estimation;
  dlgDDXInt(dx, IDC_NOPTMAX, e.noptmax);
  dlgDDXInt(dx, IDC_NPHISTP, e.nphistp);
  dlgDDXInt(dx, IDC_MAXRELITER, e.maxreliter);
  dlgDDXDouble(dx, IDC_PHIREDSTP, e.phiredstp, -1);
  dlgDDXInt(dx, IDC_NRELPAR, e.nrelpar);
  dlgDDXDouble(dx, IDC_RELPARSTP, e.relparstp, -1);
  // The edit for the largest relative parameter change is kept in nphinored.
  dlgDDXDouble(dx, IDC_RELPARMAX, e.nphinored, -1);
  dlgDDXDouble(dx, IDC_FACPARMAX, e.facparmax, -1);
  // regulFirst, regulSecond and regulThird hold PHIMLIM, PHIMACCEPT and FRACPHIM, in that order.
  dlgDDXDouble(dx, IDC_FRACPHIM, e.regulThird, -1);
  dlgDDXDouble(dx, IDC_PHIMLIM, e.regulFirst, -1);
  dlgDDXDouble(dx, IDC_PHIMACCEPT, e.regulSecond, -1);
  dlgDDXDouble(dx, IDC_POWER, e.priorpow, -1);
  if (!dx.m_bSaveAndValidate) {
    mf2kParamEstOptionsCheck(this, IDC_SEN_DERIVATIVES, e.imdercalc != 0);
    mf2kParamEstOptionsCheck(this, IDC_ICOV, e.icov);
    mf2kParamEstOptionsCheck(this, IDC_ICOR, e.icor);
    mf2kParamEstOptionsCheck(this, IDC_IEIG, e.ieig);
    mf2kParamEstOptionsCheck(this, IDC_AUI, e.aui);
  }
}

void CDlgMf2kParamEstPEST::OnOK() {
  // These rules run before the base call so that it works with corrected numbers, even if OK comes
  // without the edit having been left. The acceptance rule reads the limit as it now stands, so it
  // also covers one just typed.
  OnLeavePhimaccept();
  OnLeavePowerFactor();
  CPropertyPageZELT::OnOK();
  mfparameterestimation& e = m_simulation.estimation;
  e.imdercalc = dlgIsChecked(this, IDC_SEN_DERIVATIVES) ? 1 : 0;
  e.icov = dlgIsChecked(this, IDC_ICOV);
  e.icor = dlgIsChecked(this, IDC_ICOR);
  e.ieig = dlgIsChecked(this, IDC_IEIG);
  e.aui = dlgIsChecked(this, IDC_AUI);
}

// The pages are members and also Qt children of the sheet. Members are destroyed before the base
// class, and each page then leaves the sheet's child list, so Qt does not delete it a second time.
CMf2kParamEstOptions::CMf2kParamEstOptions(EMfSimulation& simulation, QWidget* parent)
    : CPropertySheetZELT("Parameter Estimation", 0, parent, simulation.inverseModel ? 1 : 0),
      m_mf2k(simulation, this),
      m_pest(simulation, this) {
  // The order of these calls fixes the page numbers: inverseModel 0 opens page 0, MF2K, and any
  // other value opens page 1, PEST.
  AddPage(&m_mf2k);
  AddPage(&m_pest);
}

void mfEditParamEstOptions() {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  CMf2kParamEstOptions sheet(*simulation, QApplication::activeWindow());
  if (sheet.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
