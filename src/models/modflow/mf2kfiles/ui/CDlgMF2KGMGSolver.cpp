/*
 * Builds the GMG solver dialog from rows of controls and runs it for the solver command. The
 * settings live in the member copy m_gmg: DoDataExchange ties its fields to the controls, and
 * mfEditGMG writes the copy back to the simulation when the dialog returns 1. The relaxation field
 * follows the coarsening text, both while the user types and once at start-up.
 */
#include "models/modflow/mf2kfiles/ui/CDlgMF2KGMGSolver.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/modflow/solvers/ui/SolverDialogRows.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_GMG = 4103, IDC_MXITER = 4, IDC_IITER = 6, IDC_ISC = 10, IDC_HCLOSE = 18, IDC_RCLOSE = 19, IDC_DAMP = 20,
  IDC_RELAX = 21, IDC_CONSTANT = 50, IDC_ADAPTIVE = 2955, IDC_ILU = 2952, IDC_SGS = 2953, IDC_ISC_SPIN = 3028,
};

constexpr int kRelaxedCoarsening = 4;

// The radios are stacked in list order, and the group owns them and the layout through Qt
// parentage. The layout is a QVBoxLayout, which the constructor counts on when it adds the damping
// row to the returned group.
QGroupBox* radioGroup(QWidget* dialog, const char* title, std::initializer_list<std::pair<const char*, int>> radios) {
  auto* group = new QGroupBox(title, dialog);
  auto* layout = new QVBoxLayout(group);
  for (const auto& [text, id] : radios) layout->addWidget(new CRadioButtonZELT(text, id, group));
  return group;
}

}  // namespace

CDlgMF2KGMGSolver::CDlgMF2KGMGSolver(const mfgmgsettings& gmg, QWidget* parent)
    : CDialogZELT(IDD_GMG, parent), m_gmg(gmg), m_spin(new CSpinButtonCtrlZELT(IDC_ISC_SPIN, this)) {
  setWindowTitle("GMG Solver");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mfSolverIntRow(this, "Maximum inner iterations:", IDC_IITER));
  layout->addLayout(mfSolverRealRow(this, "Inner convergence residual:", IDC_RCLOSE));
  layout->addLayout(mfSolverIntRow(this, "Maximum outer iterations:", IDC_MXITER));
  layout->addLayout(mfSolverRealRow(this, "Outer convergence residual", IDC_HCLOSE));
  QGroupBox* damping = radioGroup(this, "Damping", {{"Constant damping", IDC_CONSTANT}, {"Adaptive damping", IDC_ADAPTIVE}});
  static_cast<QVBoxLayout*>(damping->layout())->addLayout(mfSolverRealRow(this, "Damping parameter:", IDC_DAMP));
  layout->addWidget(damping);
  layout->addWidget(radioGroup(this, "Smothing", {{"ILU smoothing", IDC_ILU}, {"SGS smoothing", IDC_SGS}}));
  QHBoxLayout* coarsening = mfSolverIntRow(this, "Coarsening (ISC):", IDC_ISC, 0, kRelaxedCoarsening);
  coarsening->addWidget(m_spin);
  layout->addLayout(coarsening);
  layout->addLayout(mfSolverRealRow(this, "Relaxation:", IDC_RELAX));
  layout->addLayout(kitHelpOkCancelRow(this));
  // Looked up by id, so the coarsening row has to exist by now.
  if (auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, IDC_ISC)))
    connect(edit, &QLineEdit::textChanged, this, [this] { OnCoarseningChange(); });
}

bool CDlgMF2KGMGSolver::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  dlgPairControls(this, IDC_ISC, IDC_ISC_SPIN);
  m_spin->SetRange(0, kRelaxedCoarsening);
  m_spin->SetPos(m_gmg.coarsening);
  // textChanged fires when the text changes, so the relaxation field's first state is set by hand
  // here.
  OnCoarseningChange();
  return result;
}

void CDlgMF2KGMGSolver::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_IITER, m_gmg.maxInnerIterations);
  dlgDDXDouble(dx, IDC_RCLOSE, m_gmg.innerResidual, -1);
  dlgDDXInt(dx, IDC_MXITER, m_gmg.maxOuterIterations);
  dlgDDXDouble(dx, IDC_HCLOSE, m_gmg.outerResidual, -1);
  // The adaptive radio's id does not follow the constant one's.
  dlgDDXRadio(dx, {IDC_CONSTANT, IDC_ADAPTIVE}, m_gmg.dampingKind);
  dlgDDXDouble(dx, IDC_DAMP, m_gmg.damping, -1);
  // One id is enough while the two smoothing ids stay consecutive, 2952 and 2953; the damping
  // pair, 50 and 2955, needs its ids listed.
  dlgDDXRadio(dx, IDC_ILU, m_gmg.smoothing);
  dlgDDXInt(dx, IDC_ISC, m_gmg.coarsening);
  dlgDDXDouble(dx, IDC_RELAX, m_gmg.relaxation, -1);
}

void CDlgMF2KGMGSolver::OnCoarseningChange() {
  auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, IDC_ISC));
  // toInt gives 0 for empty or non-numeric text, so such input closes the relaxation field as 0 to
  // 3 do; " 4 " still opens it. A closed field keeps its value in m_gmg.
  dlgEnableItem(this, IDC_RELAX, edit && edit->text().trimmed().toInt() == kRelaxedCoarsening);
}

void mfEditGMG() {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  CDlgMF2KGMGSolver dialog(simulation->gmg, QApplication::activeWindow());
  // Any result but 1 drops the copy, leaving the simulation and the modified flag untouched.
  if (dialog.DoModal() != 1) return;
  simulation->gmg = dialog.Settings();
  setProjectModifiedFlags(PM_MODFLOW, 1);
}
