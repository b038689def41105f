/*
 * Shows a PCG2 record in a dialog and writes it back on OK. Most fields are bound straight to the
 * record in DoDataExchange, but three choices take another path. The preconditioning method and
 * the eigenvalue option live in the dialog as zero-based indices, which mfEditPCG2Package turns
 * back into record values after OK. The two combos have no exchange line at all: showCombos fills
 * them and OnOK reads them. Whatever reloads the controls must therefore call UpdateData,
 * showCombos and OnPreconditionerChange, in that order.
 */
#include "models/modflow/solvers/ui/CDlgModflowPCG2Package.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/solvers/SolverDefaults.h"
#include "models/modflow/solvers/ui/SolverDialogRows.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_PCG2 = 1140, IDC_OUTER = 4, IDC_INNER = 6, IDC_HCLOSE = 8, IDC_RCLOSE = 10, IDC_PRINT = 12, IDC_RELAX = 14,
  IDC_DECOMPOSITION = 16, IDC_RESET = 20, IDC_CHOLESKY = 31, IDC_POLYNOMIAL = 32, IDC_PRINT_CONTROLS = 40,
  IDC_EIGENVALUE = 50, IDC_UNITS = 20000, IDC_RESIDUAL_UNITS = 20200,
};

// The nbpol value that stands for the second eigenvalue entry; any other value shows the first
// entry.
constexpr int kUseTwoAsUpperBound = 2;

// Gives null when the id belongs to no CComboBoxZELT. The callers use the result unchecked, so
// pass only the ids of the two combos made in the constructor.
CComboBoxZELT* combo(QWidget* dialog, int id) { return dynamic_cast<CComboBoxZELT*>(kitDialogItem(dialog, id)); }

}  // namespace

// The record counts methods from 1 and the radio buttons from 0: npcond 2 gives index 1, the
// polynomial button. The record is held by reference and must outlive the dialog.
CDlgModflowPCG2Package::CDlgModflowPCG2Package(mfpcg2rec& pcg, QWidget* parent)
    : CDialogZELT(IDD_PCG2, parent),
      m_methodIndex(pcg.npcond - 1),
      m_eigenvalueIndex(pcg.nbpol == kUseTwoAsUpperBound ? 1 : 0),
      m_pcg(pcg) {
  setWindowTitle("MODFLOW PCG2 Package");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mfSolverIntRow(this, "Maximum outer iterations:", IDC_OUTER));
  layout->addLayout(mfSolverIntRow(this, "Maximum inner iterations:", IDC_INNER));
  auto* method = new QGroupBox("Matrix preconditioning method", this);
  auto* methods = new QVBoxLayout(method);
  // The order matters: the position of a button in this list, plus 1, is the npcond it stands for.
  for (const auto& [text, id] : {std::pair{"Modified Incomplete Cholesky  (scalar computers)", IDC_CHOLESKY},
                                 std::pair{"Polynomial  (vector computers)", IDC_POLYNOMIAL}}) {
    auto* radio = new CRadioButtonZELT(text, id, method);
    // Qt emits clicked for the user's clicks and not when code checks a button, so OnInitDialog
    // and OnReset call the handler themselves.
    connect(radio, &QRadioButton::clicked, this, [this] { OnPreconditionerChange(); });
    methods->addWidget(radio);
  }
  methods->addLayout(mfSolverRealRow(this, "Relaxation parameter:", IDC_RELAX));
  methods->addLayout(mfSolverRealRow(this, "Use same decomposition for multiple calls:", IDC_DECOMPOSITION));
  auto* eigenvalue = new CComboBoxZELT(IDC_EIGENVALUE, this);
  // Entry 0 is stored as nbpol 0 and entry 1 as nbpol 2, so the order of these two is fixed.
  eigenvalue->AddString("Calculate eigenvalue upperbound");
  eigenvalue->AddString("Use 2.0 as eigenvalue upperbound");
  methods->addWidget(eigenvalue);
  layout->addWidget(method);
  layout->addLayout(
      mfSolverRealRow(this, "Head change criterion for convergence:", IDC_HCLOSE, IDC_UNITS));
  layout->addLayout(
      mfSolverRealRow(this, "Residual criterion for convergence:", IDC_RCLOSE, IDC_RESIDUAL_UNITS));
  auto* print = new QGroupBox("Print controls", this);
  auto* prints = new QVBoxLayout(print);
  prints->addLayout(mfSolverIntRow(this, "Print-out interval:", IDC_PRINT));
  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel("Solver printing controls:", this));
  auto* printing = new CComboBoxZELT(IDC_PRINT_CONTROLS, this);
  // The entry's position is the mutpcg value itself: 0 prints heads and residuals, 1 the iteration
  // count, 2 nothing. Reordering the list would change what existing records mean.
  for (const char* entry :
       {"Extreme heads and residuals printed", "Number of iterations printed", "Printing suppressed"})
    printing->AddString(entry);
  controls->addWidget(printing);
  prints->addLayout(controls);
  layout->addWidget(print);
  auto* reset = new CButtonZELT("Reset", IDC_RESET, this);
  connect(reset, &QAbstractButton::clicked, this, [this] { OnReset(); });
  layout->addWidget(reset);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgModflowPCG2Package::showCombos() {
  combo(this, IDC_EIGENVALUE)->setCurrentIndex(m_eigenvalueIndex);
  combo(this, IDC_PRINT_CONTROLS)->setCurrentIndex(m_pcg.mutpcg);
}

bool CDlgModflowPCG2Package::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  showCombos();
  // Runs after the base class has loaded the controls, because it reads which radio button is
  // checked.
  OnPreconditionerChange();
  return result;
}

void CDlgModflowPCG2Package::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_OUTER, m_pcg.mxiter);
  dlgDDXInt(dx, IDC_INNER, m_pcg.iter1);
  // Only the index is exchanged here; npcond itself changes in mfEditPCG2Package, once the dialog
  // has closed with OK.
  dlgDDXRadio(dx, IDC_CHOLESKY, m_methodIndex);
  dlgDDXDouble(dx, IDC_HCLOSE, m_pcg.hclose, -1);
  dlgDDXDouble(dx, IDC_RCLOSE, m_pcg.rclose, -1);
  dlgDDXDouble(dx, IDC_RELAX, m_pcg.relax, -1);
  dlgDDXInt(dx, IDC_PRINT, m_pcg.iprpcg);
  dlgDDXDouble(dx, IDC_DECOMPOSITION, m_pcg.sameDecomposition, -1);
}

void CDlgModflowPCG2Package::OnPreconditionerChange() {
  const bool cholesky = dlgIsChecked(this, IDC_CHOLESKY);
  dlgEnableItem(this, IDC_RELAX, cholesky);
  dlgEnableItem(this, IDC_DECOMPOSITION, cholesky);
  dlgEnableItem(this, IDC_EIGENVALUE, !cholesky);
}

void CDlgModflowPCG2Package::OnReset() {
  if (!mfSolverResetConfirmed("This will delete all current preconditioned conjugate-gradient data!")) return;
  // Nothing is stored before OK: the record still holds what the dialog opened with.
  m_methodIndex = m_pcg.npcond - 1;
  // Both indices have to be derived again before UpdateData(false) and showCombos, which copy them
  // into the controls. Otherwise a reset could show a stale choice.
  m_eigenvalueIndex = m_pcg.nbpol == kUseTwoAsUpperBound ? 1 : 0;
  UpdateData(false);
  showCombos();
  OnPreconditionerChange();
}

void CDlgModflowPCG2Package::OnOK() {
  // Read before the base class handles OK, since mfEditPCG2Package takes the index from the dialog
  // afterwards.
  m_eigenvalueIndex = combo(this, IDC_EIGENVALUE)->currentIndex();
  // A printing control the list has no entry for (a file may give 3) shows no entry; it stays as it was.
  if (const int printing = combo(this, IDC_PRINT_CONTROLS)->currentIndex(); printing >= 0) m_pcg.mutpcg = printing;
  CDialogZELT::OnOK();
}

void mfEditPCG2Package() {
  mfpcg2rec* pcg = mfPackages().pcg2.get();
  if (!pcg) return;
  CDlgModflowPCG2Package dialog(*pcg, QApplication::activeWindow());
  if (dialog.DoModal() == 1) {
    // The reverse of the constructor's conversion: index 0 becomes npcond 1 and index 1 becomes
    // npcond 2. This has to precede the storing of the defaults below, or they would miss the new
    // method and eigenvalue option.
    pcg->npcond = dialog.m_methodIndex + 1;
    pcg->nbpol = dialog.m_eigenvalueIndex == 1 ? kUseTwoAsUpperBound : 0;
    setProjectModifiedFlags(PM_MODFLOW, 1);
  }
  mfStorePcg2Defaults(*pcg);
}
