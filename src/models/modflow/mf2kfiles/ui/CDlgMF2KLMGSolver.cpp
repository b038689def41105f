/*
 * Builds the LMG solver dialog and runs it for the solver command. The settings are edited in the
 * member copy m_lmg, whose numbers pass through DoDataExchange, while the two combo boxes are
 * filled by showCombos and read back in OnOK. The chosen acceleration type decides which
 * acceleration fields are open. mfEditLMG puts the copy into the simulation when the dialog
 * returns 1.
 */
#include "models/modflow/mf2kfiles/ui/CDlgMF2KLMGSolver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "core/project/ProjectState.h"
#include "models/modflow/solvers/ui/SolverDialogRows.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_LMG = 4563, IDC_MXITER = 4, IDC_MXCYC = 6, IDC_BCLOSE = 8, IDC_DAMP = 14, IDC_DUP = 16, IDC_DLOW = 17,
  IDC_RESET = 20, IDC_PRINTING = 40, IDC_ACCELERATION = 50, IDC_UNITS = 20000,
};

// Gives null when the id has no combo box behind it; callers use the result unchecked, so the
// constructor must have made both combo rows first.
CComboBoxZELT* combo(QWidget* dialog, int id) { return dynamic_cast<CComboBoxZELT*>(kitDialogItem(dialog, id)); }

// An entry's position is the number kept in the settings: "Adaptive damping (Cooley)" is stored as
// 1. Reordering the entries would change the meaning of stored values.
QHBoxLayout* comboRow(QWidget* dialog, const char* label, int id, std::initializer_list<const char*> entries) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(label, dialog));
  auto* box = new CComboBoxZELT(id, dialog);
  for (const char* entry : entries) box->AddString(entry);
  row->addWidget(box);
  return row;
}

}  // namespace

CDlgMF2KLMGSolver::CDlgMF2KLMGSolver(const mflmgsettings& lmg, QWidget* parent)
    : CDialogZELT(IDD_LMG, parent), m_lmg(lmg) {
  setWindowTitle("LINK-AMG (LMG) Package");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mfSolverIntRow(this, "Maximum outer iterations:", IDC_MXITER));
  layout->addLayout(mfSolverIntRow(this, "Maximum inner iterations:", IDC_MXCYC));
  layout->addLayout(comboRow(this, "Acceleration type:", IDC_ACCELERATION,
                             {"Constant acceleration parameter", "Adaptive damping (Cooley)",
                              "Adaptive damping (Relative reduced residual)"}));
  layout->addLayout(mfSolverRealRow(this, "Acceleration parameter:", IDC_DAMP));
  layout->addLayout(mfSolverRealRow(this, "Max Acceleration:", IDC_DUP));
  layout->addLayout(mfSolverRealRow(this, "Min Acceleration:", IDC_DLOW));
  layout->addLayout(mfSolverRealRow(this, "Budget closure criterion:", IDC_BCLOSE, IDC_UNITS));
  layout->addLayout(comboRow(this, "Solver printing controls:", IDC_PRINTING,
                             {"Printing suppressed", "Print Level 1 (IOUTAMG=1)", "Print Level 2 (IOUTAMG=2)",
                              "Print Level 3 (IOUTAMG=3)"}));
  auto* reset = new CButtonZELT("Reset", IDC_RESET, this);
  connect(reset, &QAbstractButton::clicked, this, [this] { OnReset(); });
  layout->addWidget(reset);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Connected last, so that filling the list cannot call the handler before the fields it switches
  // exist.
  connect(combo(this, IDC_ACCELERATION), qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { OnAccelerationChange(); });
}

void CDlgMF2KLMGSolver::showCombos() {
  combo(this, IDC_ACCELERATION)->setCurrentIndex(m_lmg.accelerationType);
  combo(this, IDC_PRINTING)->setCurrentIndex(m_lmg.printing);
  // Setting an index the box already has emits no signal, so the fields are brought in line
  // explicitly.
  OnAccelerationChange();
}

bool CDlgMF2KLMGSolver::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  showCombos();
  return result;
}

void CDlgMF2KLMGSolver::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_MXITER, m_lmg.maxOuterIterations);
  dlgDDXInt(dx, IDC_MXCYC, m_lmg.maxInnerIterations);
  dlgDDXDouble(dx, IDC_DAMP, m_lmg.acceleration, -1);
  dlgDDXDouble(dx, IDC_DUP, m_lmg.maxAcceleration, -1);
  dlgDDXDouble(dx, IDC_DLOW, m_lmg.minAcceleration, -1);
  dlgDDXDouble(dx, IDC_BCLOSE, m_lmg.budgetClosure, -1);
}

// Type 0 opens the constant parameter and type 2 the maximum and minimum. Type 1, or -1 when no
// entry is shown, closes all three.
void CDlgMF2KLMGSolver::OnAccelerationChange() {
  const int type = combo(this, IDC_ACCELERATION)->currentIndex();
  dlgEnableItem(this, IDC_DAMP, type == 0);
  dlgEnableItem(this, IDC_DUP, type == 2);
  dlgEnableItem(this, IDC_DLOW, type == 2);
}

// Replaces the working copy alone, so Cancel after Reset still leaves the simulation as it was.
// The numeric fields and the combos are refreshed separately because DoDataExchange does not cover
// the combos.
void CDlgMF2KLMGSolver::OnReset() {
  m_lmg = mflmgsettings{};
  UpdateData(false);
  showCombos();
}

void CDlgMF2KLMGSolver::OnOK() {
  // A code the file gave and the list does not offer shows no entry; it stays as read.
  for (auto [id, value] : {std::pair{IDC_ACCELERATION, &m_lmg.accelerationType}, std::pair{IDC_PRINTING, &m_lmg.printing}})
    if (const int chosen = combo(this, id)->currentIndex(); chosen >= 0) *value = chosen;
  // Called after the combos are read, so that m_lmg holds both choices when the dialog is
  // accepted.
  CDialogZELT::OnOK();
}

void mfEditLMG() {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  CDlgMF2KLMGSolver dialog(simulation->lmg, QApplication::activeWindow());
  // The simulation is written and marked modified on result 1 alone.
  if (dialog.DoModal() != 1) return;
  simulation->lmg = dialog.Settings();
  setProjectModifiedFlags(PM_MODFLOW, 1);
}
