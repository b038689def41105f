/*
 * Edits a copy of the simulation's fluid record and puts it back only when the dialog closes with
 * OK. The constructor builds one group each for density and viscosity, DoDataExchange ties the
 * edits to the copy in `fluid`, and wsDoFluidProperties takes the copy, runs the dialog and stores
 * the result.
 */
#include "models/wash123d/ui/CDlgFluidProperties.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

// The units labels the kit fills: mass/length^3 and mass/(length time).
constexpr int kDensityUnits = 20350, kViscosityUnits = 20550;

// The relation text takes row 0 across three columns, so rows placed later at rowCount() start at
// row 1.
QGridLayout* group(QVBoxLayout* layout, QWidget* dialog, const char* title, const char* relation) {
  auto* box = new QGroupBox(title, dialog);
  layout->addWidget(box);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(relation, dialog), 0, 0, 1, 3);
  return grid;
}

// Shows a coefficient that cannot be edited. With a1 and a5 fixed at 1.0, a concentration of 0
// gives rho = rho0 and mu = mu0, whatever the other coefficients are.
void fixedRow(QGridLayout* grid, QWidget* dialog, const char* label) {
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(label, dialog), row, 0);
  grid->addWidget(new QLabel("1.0", dialog), row, 1);
}

}  // namespace

CDlgFluidProperties::CDlgFluidProperties(const EWsFluidProps& props, QWidget* parent)
    : CDialogZELT(IDD, parent), fluid(props) {
  setWindowTitle("WASH123 Fluid Properties");
  auto* layout = new QVBoxLayout(this);
  QGridLayout* density = group(layout, this, "Density", "rho / rho0 = a1 + a2 C + a3 C^2 + a4 C^3");
  fwAddRealRow(density, this, "Density of fresh water:", IDC_DENSITY, kDensityUnits);
  fixedRow(density, this, "a1:");
  fwAddRealRow(density, this, "a2:", IDC_A2);
  fwAddRealRow(density, this, "a3:", IDC_A3);
  fwAddRealRow(density, this, "a4:", IDC_A4);
  QGridLayout* viscosity = group(layout, this, "Viscosity", "mu / mu0 = a5 + a6 C + a7 C^2 + a8 C^3");
  fwAddRealRow(viscosity, this, "Dynamic viscosity of fresh water:", IDC_VISCOSITY, kViscosityUnits);
  fixedRow(viscosity, this, "a5:");
  fwAddRealRow(viscosity, this, "a6:", IDC_A6);
  fwAddRealRow(viscosity, this, "a7:", IDC_A7);
  fwAddRealRow(viscosity, this, "a8:", IDC_A8);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// a1 and a5 have no control id and no field here, as they are constants of the relations.
void CDlgFluidProperties::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_DENSITY, fluid.refDensity, -1);
  dlgDDXDouble(dx, IDC_A2, fluid.densityA2, -1);
  dlgDDXDouble(dx, IDC_A3, fluid.densityA3, -1);
  dlgDDXDouble(dx, IDC_A4, fluid.densityA4, -1);
  dlgDDXDouble(dx, IDC_VISCOSITY, fluid.refViscosity, -1);
  dlgDDXDouble(dx, IDC_A6, fluid.viscosityA6, -1);
  dlgDDXDouble(dx, IDC_A7, fluid.viscosityA7, -1);
  dlgDDXDouble(dx, IDC_A8, fluid.viscosityA8, -1);
}

// Returns true only after OK. The project is then marked modified even if no value was changed.
bool wsDoFluidProperties() {
  if (!wsSimulation) return false;
  CDlgFluidProperties dialog(wsSimulation->fluid);
  if (dialog.DoModal() != 1) return false;
  wsSimulation->fluid = dialog.fluid;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
