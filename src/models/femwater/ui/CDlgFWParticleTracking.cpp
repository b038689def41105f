/*
 * Lets the user edit the sub-grid counts and the tracking pattern of the record that the caller
 * hands in. The constructor builds the controls under fixed ids, and DoDataExchange uses the same
 * ids to tie them to fields of that record. There is no working copy, so fwEditParticleTracking
 * has nothing to copy back after OK.
 */
#include "models/femwater/ui/CDlgFWParticleTracking.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/CheckButtonsZELT.h"

CDlgFWParticleTracking::CDlgFWParticleTracking(femwaterrec& record, QWidget* parent)
    : CDialogZELT(IDD, parent), m_record(record) {
  setWindowTitle("FEMWATER Particle Tracking");
  auto* layout = new QVBoxLayout(this);
  auto* tracking = new QGroupBox("Element tracking", this);
  auto* grids = new QGridLayout(tracking);
  fwAddIntRow(grids, this, "Number of grids in x-direction:", IDC_GRIDS_X);
  fwAddIntRow(grids, this, "Number of grids in y-direction:", IDC_GRIDS_Y);
  fwAddIntRow(grids, this, "Number of grids in z-direction:", IDC_GRIDS_Z);
  layout->addWidget(tracking);
  auto* pattern = new QGroupBox("Particle tracking pattern", this);
  auto* choices = new QVBoxLayout(pattern);
  auto* average = new CRadioButtonZELT("Use average velocity", IDC_AVERAGE_VELOCITY, this);
  auto* starting = new CRadioButtonZELT("Use single velocity at starting point", IDC_STARTING_VELOCITY, this);
  fwPairRadios(this, average, starting);
  choices->addWidget(average);
  choices->addWidget(starting);
  layout->addWidget(pattern);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgFWParticleTracking::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_GRIDS_X, m_record.trackGridsX);
  dlgDDXInt(dx, IDC_GRIDS_Y, m_record.trackGridsY);
  dlgDDXInt(dx, IDC_GRIDS_Z, m_record.trackGridsZ);
  // Both radios share the one field trackPattern; the average button is named first, as in
  // fwPairRadios.
  fwDDXRadioPair(dx, IDC_AVERAGE_VELOCITY, IDC_STARTING_VELOCITY, m_record.trackPattern);
}

bool fwEditParticleTracking() {
  // The dialog holds a reference to this record, so the record must outlive it.
  CDlgFWParticleTracking dialog(fwRecord());
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
