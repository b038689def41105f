/*
 * Edits three sensitivity options of the simulation through check boxes. Opening the dialog turns
 * the stored values into ticks, and OK turns the ticks back into values. Nothing is written before
 * OK, so Cancel has nothing to undo.
 */
#include "models/modflow/mf2kfiles/ui/CDlgMf2kSensitivity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_SENSITIVITY = 4105, IDC_SCRATCH = 1022, IDC_SAVE = 1023, IDC_PRINT = 1024 };
// The units the name file gives the saved and the printed arrays.
constexpr int kSavedArraysUnit = 60, kPrintedArraysUnit = 150;

void check(QWidget* dialog, int id, bool on) {
  if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))) box->setChecked(on);
}

}  // namespace

CDlgMf2kSensitivity::CDlgMf2kSensitivity(EMfSimulation& simulation, QWidget* parent)
    : CDialogZELT(IDD_SENSITIVITY, parent), m_simulation(simulation) {
  setWindowTitle("Sensitivity");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CToggleBoxZELT("Use scratch files for grid sensitivities", IDC_SCRATCH, this));
  layout->addWidget(new CToggleBoxZELT("Save sensitivity arrays for post-processing", IDC_SAVE, this));
  layout->addWidget(new CToggleBoxZELT("Print sensitivity arrays to text file", IDC_PRINT, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgMf2kSensitivity::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  check(this, IDC_SCRATCH, m_simulation.estimation.scratchSensitivities);
  // The two array options are stored as file unit numbers where 0 means off, so a nonzero unit
  // shows as a tick.
  check(this, IDC_SAVE, m_simulation.sensitivityArrayUnit != 0);
  check(this, IDC_PRINT, m_simulation.sensitivityArrayText != 0);
  return result;
}

void CDlgMf2kSensitivity::OnOK() {
  m_simulation.estimation.scratchSensitivities = dlgIsChecked(this, IDC_SCRATCH);
  // A ticked box stores the fixed unit, whatever nonzero unit was there: a stored 45 shows as
  // ticked and becomes 60 on OK.
  m_simulation.sensitivityArrayUnit = dlgIsChecked(this, IDC_SAVE) ? kSavedArraysUnit : 0;
  m_simulation.sensitivityArrayText = dlgIsChecked(this, IDC_PRINT) ? kPrintedArraysUnit : 0;
  CDialogZELT::OnOK();
}

void mfEditSensitivityOptions() {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  // The dialog holds a reference, so the simulation has to stay alive until DoModal returns.
  CDlgMf2kSensitivity dialog(*simulation, QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
