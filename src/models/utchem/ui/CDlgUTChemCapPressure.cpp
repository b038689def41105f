/*
 * Edits the capillary pressure settings on a copy of the simulation's record. Data exchange
 * carries the wettability radios, while the two buttons open an array editor that works directly
 * on the copy. The command writes the copy back and marks the project modified only when the
 * dialog ends with 1.
 */
#include "models/utchem/ui/CDlgUTChemCapPressure.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/UtchemCellArrayEditor.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { IDD_CAPILLARY_PRESSURE = 1405, IDC_WATER_WET = 5, IDC_OIL_WET = 6, IDC_ENDPOINT = 7, IDC_EXPONENT = 8 };

}  // namespace

CDlgUTChemCapPressure::CDlgUTChemCapPressure(const chcappressrec& capPressure, int IUNIT, QWidget* parent)
    : CDialogZELT(IDD_CAPILLARY_PRESSURE, parent), record(capPressure) {
  setWindowTitle("Capillary Pressure");
  auto* wettability = new QGroupBox("Wettability", this);
  auto* radios = new QVBoxLayout(wettability);
  radios->addWidget(new CRadioButtonZELT("Strongly water wet", IDC_WATER_WET, wettability));
  radios->addWidget(new CRadioButtonZELT("Strongly oil wet", IDC_OIL_WET, wettability));
  auto* endpoint = new CButtonZELT("Cap. Press. Endpoint...", IDC_ENDPOINT, this);
  auto* exponent = new CButtonZELT("Cap. Press. Exponent...", IDC_EXPONENT, this);
  // IUNIT 1 selects the metric text, any other value the field units. The pointer refers to a
  // string literal, so the lambda can still use it after the constructor has returned.
  const char* endpointUnits = IUNIT == 1 ? "(kPa*(u*m^2)^.5)" : "(psi*darcies^.5)";
  // The array bypasses DoDataExchange: edits land in record at once and vanish with it if this
  // dialog is cancelled.
  connect(endpoint, &QAbstractButton::clicked, this,
          [this, endpointUnits] { chEditCellArray(endpointUnits, 0.0, record.CPC, "Cap. Press. Endpoint"); });
  connect(exponent, &QAbstractButton::clicked, this,
          [this] { chEditCellArray("dimensionless", 0.0, record.EPC, "Cap. Press. Exponent"); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(wettability);
  layout->addWidget(endpoint);
  layout->addWidget(exponent);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgUTChemCapPressure::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The order of the ids ties the buttons to the stored IOW number, so keep it.
  dlgDDXRadio(dx, {IDC_WATER_WET, IDC_OIL_WET}, record.IOW);
}

bool chCapillaryPressureCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUTChemCapPressure dialog(sim->physical.capPressure, sim->title.IUNIT);
  if (dialog.DoModal() != 1) return false;
  sim->physical.capPressure = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
