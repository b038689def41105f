/*
 * Shows a SIP record in a dialog bound directly to it. DoDataExchange copies the record into the
 * controls on loading and back on saving, so Reset is just another load. The seed choice goes
 * through an index member, and OnSeedChange follows it by enabling or disabling the seed edit and
 * its label. mfEditSIPPackage runs the dialog and then hands the record on as defaults.
 */
#include "models/modflow/solvers/ui/CDlgModflowSIPPackage.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <climits>

#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/solvers/SolverDefaults.h"
#include "models/modflow/solvers/ui/SolverDialogRows.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_SIP = 1128, IDC_NPARM = 3, IDC_MXITER = 4, IDC_ACCL = 8, IDC_HCLOSE = 10, IDC_USER_SEED = 14,
  IDC_CALCULATED_SEED = 15, IDC_PRINT = 16, IDC_SEED = 18, IDC_SEED_LABEL = 19, IDC_RESET = 20, IDC_UNITS = 20000,
};

}  // namespace

CDlgModflowSIPPackage::CDlgModflowSIPPackage(mfsiprec& sip, QWidget* parent)
    : CDialogZELT(IDD_SIP, parent), m_sip(sip) {
  setWindowTitle("MODFLOW SIP Package");
  auto* layout = new QVBoxLayout(this);
  // Iteration and parameter counts are held at 0 or above, whereas the print-out interval below
  // keeps the full integer range.
  layout->addLayout(mfSolverIntRow(this, "Maximum iterations per time step:", IDC_MXITER, 0, INT_MAX));
  layout->addLayout(mfSolverIntRow(this, "Number of iteration parameters:", IDC_NPARM, 0, INT_MAX));
  // The 0 means no units label; it is spelled out only to reach the range arguments behind it.
  layout->addLayout(mfSolverRealRow(this, "Acceleration parameter:", IDC_ACCL, 0, 0.0, kMaxSinglePrecision));
  layout->addLayout(
      mfSolverRealRow(this, "Head change criterion for convergence:", IDC_HCLOSE, IDC_UNITS));
  layout->addLayout(mfSolverIntRow(this, "Print-out interval:", IDC_PRINT));
  auto* seed = new QGroupBox("Iteration parameter seed", this);
  auto* seeds = new QVBoxLayout(seed);
  for (const auto& [text, id] : {std::pair{"Entered by user", IDC_USER_SEED},
                                 std::pair{"Calculated at start of simulation", IDC_CALCULATED_SEED}}) {
    auto* radio = new CRadioButtonZELT(text, id, seed);
    // The clicked signal covers the user's choice only, so loading the controls has to be followed
    // by an explicit OnSeedChange.
    connect(radio, &QRadioButton::clicked, this, [this] { OnSeedChange(); });
    seeds->addWidget(radio);
  }
  auto* seedRow = mfSolverRealRow(this, "Seed:", IDC_SEED);
  // Item 0 is the text label, because mfSolverRealRow adds it before the edit. It gets an id of
  // its own so that OnSeedChange can disable it with the edit; a change to the row's order would
  // put the id on the wrong widget.
  setKitControlId(seedRow->itemAt(0)->widget(), IDC_SEED_LABEL);
  seeds->addLayout(seedRow);
  layout->addWidget(seed);
  auto* reset = new CButtonZELT("Reset", IDC_RESET, this);
  connect(reset, &QAbstractButton::clicked, this, [this] { OnReset(); });
  layout->addWidget(reset);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgModflowSIPPackage::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  OnSeedChange();
  return result;
}

void CDlgModflowSIPPackage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_MXITER, m_sip.mxiter);
  dlgDDXInt(dx, IDC_NPARM, m_sip.nparm);
  dlgDDXDouble(dx, IDC_ACCL, m_sip.accl, -1);
  dlgDDXDouble(dx, IDC_HCLOSE, m_sip.hclose, -1);
  dlgDDXInt(dx, IDC_PRINT, m_sip.iprsip);
  dlgDDXDouble(dx, IDC_SEED, m_sip.wseed, -1);
  // The index is refreshed from the record on every exchange, so a load shows the current ipcalc:
  // 1 checks "Calculated at start of simulation".
  m_seedIndex = m_sip.ipcalc;
  dlgDDXRadio(dx, IDC_USER_SEED, m_seedIndex);
  // Written on saving only, and only for a real choice: a negative index leaves ipcalc as it was.
  if (dx.m_bSaveAndValidate && m_seedIndex >= 0) m_sip.ipcalc = m_seedIndex;
}

void CDlgModflowSIPPackage::OnSeedChange() {
  // Reads the button and not ipcalc, which still holds the old choice while the dialog is open.
  const bool byUser = dlgIsChecked(this, IDC_USER_SEED);
  dlgEnableItem(this, IDC_SEED, byUser);
  dlgEnableItem(this, IDC_SEED_LABEL, byUser);
}

void CDlgModflowSIPPackage::OnReset() {
  if (!mfSolverResetConfirmed("This will delete all current strongly implicit data")) return;
  // Loads the controls from the record, dropping what was typed; the enabling comes second because
  // it depends on the radio button just restored.
  UpdateData(false);
  OnSeedChange();
}

void mfEditSIPPackage() {
  mfsiprec* sip = mfPackages().sip.get();
  // Without a SIP record nothing opens and the stored defaults stay untouched.
  if (!sip) return;
  CDlgModflowSIPPackage dialog(*sip, QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
  mfStoreSipDefaults(*sip);
}
