/*
 * Edits the viscosity parameters in two groups, five general fields and the five alphas for the
 * microemulsion. The row tables supply the layout and the edit ids, and DoDataExchange pairs each
 * row by index with a member of the working copy. The unit system changes just the unit labels,
 * and the gas flag decides whether the gas rows can be edited. The command writes the copy back
 * only on OK.
 */
#include "models/utchem/ui/CDlgUTChemViscosity.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/UtchemFieldRows.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { IDD_VISCOSITY = 1402, IDC_TEMPERATURE_UNITS = 32, IDC_SLOPE_UNITS = 33 };

// OnInitDialog refers to the gas rows by index, 3 and 4, and DoDataExchange relies on the same
// order, so a row cannot be moved or inserted here alone.
constexpr chfieldrow kFields[5] = {
    {"Water viscosity:", 4, 5, "(cp)"},
    {"Oil viscosity:", 7, 8, "(cp)"},
    {"Reference temp:", 9, IDC_TEMPERATURE_UNITS, "(F)"},
    {"Gas viscosity:", 21, 24, "(cp)", 2945},
    {"Gas visc. slope:", 22, IDC_SLOPE_UNITS, "(psi^-1)", 2946},
};
constexpr chfieldrow kAlphas[5] = {
    {"Alpha 1:", 11}, {"Alpha 2:", 13}, {"Alpha 3:", 15}, {"Alpha 4:", 17}, {"Alpha 5:", 19},
};

}  // namespace

CDlgUTChemViscosity::CDlgUTChemViscosity(const chviscrec& viscosity, int IUNIT, bool gas, QWidget* parent)
    : CDialogZELT(IDD_VISCOSITY, parent), record(viscosity), m_IUNIT(IUNIT), m_gas(gas) {
  setWindowTitle("Viscosity");
  auto* fields = new QGridLayout;
  for (int r = 0; r < 5; ++r) chAddFieldRow(this, fields, r, kFields[r]);
  auto* micro = new QGroupBox("Microemulsion viscosity", this);
  auto* microGrid = new QGridLayout(micro);
  for (int r = 0; r < 5; ++r) chAddFieldRow(this, microGrid, r, kAlphas[r]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(micro);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemViscosity::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Only the two label texts change; no number is converted. With IUNIT 1 a reference temperature
  // of 20 stays 20 and is labelled "(C)".
  const bool metric = m_IUNIT == 1;
  dlgSetItemText(this, IDC_TEMPERATURE_UNITS, metric ? "(C)" : "(F)");
  dlgSetItemText(this, IDC_SLOPE_UNITS, metric ? "(kPa^-1)" : "(psi^-1)");
  chEnableFieldRow(this, kFields[3], m_gas);
  chEnableFieldRow(this, kFields[4], m_gas);
  return result;
}

void CDlgUTChemViscosity::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Same order as kFields: edit 9 is row 2 and so holds TEMPV.
  double* values[5] = {&record.VIS1, &record.VIS2, &record.TEMPV, &record.VIS4, &record.VSLOPG};
  for (int i = 0; i < 5; ++i) dlgDDXDouble(dx, kFields[i].editId, *values[i], -1);
  double* alphas[5] = {&record.ALPHA1, &record.ALPHA2, &record.ALPHA3, &record.ALPHA4, &record.ALPHA5};
  for (int i = 0; i < 5; ++i) dlgDDXDouble(dx, kAlphas[i].editId, *alphas[i], -1);
}

bool chViscosityCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  // A nonzero ICF of this component stands for the gas phase being present and enables the gas
  // viscosity and its slope.
  CDlgUTChemViscosity dialog(sim->physical.viscosity, sim->title.IUNIT, sim->standard[CH_ALCOHOL2].ICF != 0);
  if (dialog.DoModal() != 1) return false;
  sim->physical.viscosity = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
