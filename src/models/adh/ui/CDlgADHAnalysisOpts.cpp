/*
 * Lets the user pick the physics component and writes the choice to the simulation's groundwater
 * flag on OK. The flag sets the radio button when the dialog opens, and Cancel leaves it alone.
 */
#include "models/adh/ui/CDlgADHAnalysisOpts.h"

#include <QApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include "models/adh/AdhAnalysisOptions.h"
#include "models/adh/AdhSimulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

CDlgADHAnalysisOpts::CDlgADHAnalysisOpts(QWidget* parent)
    : CDialogZELT(IDD_ADH_ANALYSIS_OPTS, parent),
      m_navierStokes(new CRadioButtonZELT("3D Navier Stokes", IDC_ADH_NAVIER_STOKES, this)),
      m_groundwater(new CRadioButtonZELT("3D Groundwater", IDC_ADH_GROUNDWATER, this)) {
  setWindowTitle("ADH Analysis Options");
  auto* group = new QGroupBox("Physics Component", this);
  setKitControlId(group, IDC_ADH_PHYSICS_GROUP);
  auto* radios = new QVBoxLayout(group);
  radios->addWidget(m_navierStokes);
  radios->addWidget(m_groundwater);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgADHAnalysisOpts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  (adSimulation().groundwater ? m_groundwater : m_navierStokes)->setChecked(true);
  return result;
}

void CDlgADHAnalysisOpts::OnOK() {
  // One button is enough to read, since the two radio buttons share a group box and exclude each
  // other.
  adSimulation().groundwater = !m_navierStokes->isChecked();
  CDialogZELT::OnOK();
}

void adAnalysisOptionsCommand() {
  // The old value has to be taken before the dialog runs, because OnOK overwrites it and
  // adAnalysisOptionsAccepted needs it afterwards.
  const bool before = adSimulation().groundwater;
  CDlgADHAnalysisOpts dialog(QApplication::activeWindow());
  if (dialog.DoModal() == 1) adAnalysisOptionsAccepted(before);
}
