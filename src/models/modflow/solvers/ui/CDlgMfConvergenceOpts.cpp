/*
 * Edits the program-wide convergence settings through a working copy. The constructor copies the
 * settings into the dialog's members, DoDataExchange moves those members to and from the controls,
 * and mfEditConvergenceOptions writes them back only after OK. Cancel therefore needs no undo.
 */
#include "models/modflow/solvers/ui/CDlgMfConvergenceOpts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/modflow/solvers/ConvergenceOptions.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// These ids are the only link between a control made in the constructor and its line in
// DoDataExchange, so both places must use the same one.
enum { IDD_CONVERGENCE = 4363, IDC_THICKNESS = 35, IDC_PREVENT_DRYING = 36, IDC_DRY_BOTTOM = 37, IDC_NO_STOP = 38 };

}  // namespace

CDlgMfConvergenceOpts::CDlgMfConvergenceOpts(QWidget* parent) : CDialogZELT(IDD_CONVERGENCE, parent) {
  setWindowTitle("Convergence Options");
  const mfConvergenceOptions& o = mfConvergence();
  m_noStop = o.noStopOnNonConvergence;
  m_dryBottom = o.dryCellsToBottom;
  m_preventDrying = o.preventCellDrying;
  m_minimumThickness = o.minimumSaturatedThickness;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CToggleBoxZELT("Do not stop on non-convergence", IDC_NO_STOP, this));
  layout->addWidget(new CToggleBoxZELT("Assign bottom elevation to dry cells", IDC_DRY_BOTTOM, this));
  layout->addWidget(new CToggleBoxZELT("Prevent cell drying", IDC_PREVENT_DRYING, this));
  auto* thickness = new QHBoxLayout;
  thickness->addWidget(new QLabel("Minimum saturated thickness for lowest model layer:", this));
  thickness->addWidget(new CEditZELTFloat(IDC_THICKNESS, this));
  layout->addLayout(thickness);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// A new setting needs a control in the constructor, a line here, and a copy in each direction in
// the constructor and mfEditConvergenceOptions.
void CDlgMfConvergenceOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_NO_STOP, m_noStop);
  dlgDDXCheckByte(dx, IDC_DRY_BOTTOM, m_dryBottom);
  dlgDDXCheckByte(dx, IDC_PREVENT_DRYING, m_preventDrying);
  dlgDDXDouble(dx, IDC_THICKNESS, m_minimumThickness, -1);
}

void mfEditConvergenceOptions() {
  CDlgMfConvergenceOpts dialog(QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  mfConvergenceOptions& o = mfConvergence();
  // The check boxes exchange bytes while the settings are flags, hence the comparisons with 0.
  o.noStopOnNonConvergence = dialog.m_noStop != 0;
  o.dryCellsToBottom = dialog.m_dryBottom != 0;
  o.preventCellDrying = dialog.m_preventDrying != 0;
  o.minimumSaturatedThickness = dialog.m_minimumThickness;
  setProjectModifiedFlags(PM_DATA, 1);
}
