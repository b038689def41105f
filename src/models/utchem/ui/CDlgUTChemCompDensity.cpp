/*
 * Edits the component densities and the gravity switch on a copy of the simulation's record. One
 * table drives the building, enabling and exchange of the six rows, so its order matters to all
 * three. The command supplies the flags of the used components and stores the copy after OK.
 */
#include "models/utchem/ui/CDlgUTChemCompDensity.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemFieldRows.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { IDD_COMPONENT_DENSITY = 1403, IDC_GRAVITY = 21 };

// Each row with the standard component that must be used for it.
struct DensityRow {
  chfieldrow field;
  int component;
};
// Two rows depend on CH_OIL, so the oil density and the microemulsion coefficient are enabled or
// disabled together.
constexpr DensityRow kRows[6] = {
    {{"Water:", 4, 5}, CH_WATER},
    {{"Oil:", 7, 8}, CH_OIL},
    {{"Coef. of oil in micoremulsion:", 10, 11}, CH_OIL},
    {{"Surfactant:", 13, 14}, CH_SURFACTANT},
    {{"Alcohol 1:", 16, 17}, CH_ALCOHOL1},
    {{"Alcohol 2:", 19, 20}, CH_ALCOHOL2},
};

}  // namespace

CDlgUTChemCompDensity::CDlgUTChemCompDensity(const chdensityrec& density, int IUNIT, const std::array<bool, 8>& used,
                                             QWidget* parent)
    : CDialogZELT(IDD_COMPONENT_DENSITY, parent), record(density), m_used(used) {
  setWindowTitle("Component Density");
  auto* fields = new QGridLayout;
  for (int r = 0; r < 6; ++r) {
    // The table is constant, so the row is copied before the units for this IUNIT are filled in.
    chfieldrow field = kRows[r].field;
    field.units = IUNIT == 1 ? "(g/cm^3)" : "(psi/ft)";
    chAddFieldRow(this, fields, r, field);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(new CToggleBoxZELT("Consider gravity effect", IDC_GRAVITY, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemCompDensity::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Disabling only blocks typing; DoDataExchange still covers these rows.
  for (const DensityRow& row : kRows) chEnableFieldRow(this, row.field, m_used[row.component]);
  return result;
}

void CDlgUTChemCompDensity::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The pointers must follow the order of kRows: index 2 pairs edit 10 with DEN23, and index 5
  // pairs edit 19 with DEN8.
  double* values[6] = {&record.DEN1, &record.DEN2, &record.DEN23, &record.DEN3, &record.DEN7, &record.DEN8};
  for (int i = 0; i < 6; ++i) dlgDDXDouble(dx, kRows[i].field.editId, *values[i], -1);
  dlgDDXCheckByte(dx, IDC_GRAVITY, record.gravity);
}

bool chComponentDensityCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUTChemCompDensity dialog(sim->physical.density, sim->title.IUNIT, chUsedStandardComponents(*sim));
  if (dialog.DoModal() != 1) return false;
  sim->physical.density = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
