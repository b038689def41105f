/*
 * Edits the five fluid compressibilities on a copy of the simulation's record. A single table sets
 * the order in which the rows are built, enabled and exchanged. The command passes in the flags of
 * the used components and stores the copy only after OK.
 */
#include "models/utchem/ui/CDlgUTChemFluidCompress.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemFieldRows.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

constexpr int IDD_FLUID_COMPRESSIBILITY = 1404;

// Each row in COMPC order with the standard component that must be used for it; brine always is.
struct CompressRow {
  chfieldrow field;
  int component;
};
// The position in this table is the index into COMPC: Alcohol 1 is row 3, so edit 13 holds
// COMPC[3]. Reordering the rows would attach values to the wrong fluid.
constexpr CompressRow kUTChemFluidCompressRows[5] = {
    {{"Brine:", 4, 5}, -1},
    {{"Oil:", 7, 8}, CH_OIL},
    {{"Surfactant:", 10, 11}, CH_SURFACTANT},
    {{"Alcohol 1:", 13, 14}, CH_ALCOHOL1},
    {{"Alcohol 2:", 16, 17}, CH_ALCOHOL2},
};

}  // namespace

CDlgUTChemFluidCompress::CDlgUTChemFluidCompress(const chcompressrec& compressibility, int IUNIT,
                                                 const std::array<bool, 8>& used, QWidget* parent)
    : CDialogZELT(IDD_FLUID_COMPRESSIBILITY, parent), record(compressibility), m_used(used) {
  setWindowTitle("Fluid Compressibility");
  auto* fields = new QGridLayout;
  for (int r = 0; r < 5; ++r) {
    // A copy is needed because the table is constant while the unit text depends on IUNIT.
    chfieldrow field = kUTChemFluidCompressRows[r].field;
    field.units = IUNIT == 1 ? "(1/kPa)" : "(1/psi)";
    chAddFieldRow(this, fields, r, field);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemFluidCompress::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The sign test must come first: it stops the evaluation for brine, whose -1 would otherwise
  // index m_used.
  for (const CompressRow& row : kUTChemFluidCompressRows) chEnableFieldRow(this, row.field, row.component < 0 || m_used[row.component]);
  return result;
}

void CDlgUTChemFluidCompress::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Disabled rows are exchanged too, so a component that is not used keeps its compressibility.
  for (int i = 0; i < 5; ++i) dlgDDXDouble(dx, kUTChemFluidCompressRows[i].field.editId, record.COMPC[i], -1);
}

bool chFluidCompressibilityCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUTChemFluidCompress dialog(sim->physical.compressibility, sim->title.IUNIT, chUsedStandardComponents(*sim));
  if (dialog.DoModal() != 1) return false;
  sim->physical.compressibility = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
