/*
 * Shows UTCHEM's output flags as check boxes and stores them on OK. One table, kChecks, drives the
 * whole dialog: the constructor creates a box from each entry and DoDataExchange ties that box to
 * its flag in the working copy. The command copies the record back and marks the project modified
 * only when the dialog returns 1.
 */
#include "models/utchem/ui/CDlgUTChemOutputControl.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

constexpr int IDD_OUTPUT_CONTROL = 1421;

// Joins a control id and caption to a flag through a pointer to member, so one loop can serve all
// the flags. The flag must be an unsigned char member of choutputrec.
struct OutputCheck {
  int id;
  const char* caption;
  unsigned char choutputrec::*flag;
};

// The first three are the profiles written as data sets, the others the printed text output.
const OutputCheck kChecks[] = {
    {4, "Phase pressures", &choutputrec::IPRES},
    {5, "Phase saturations", &choutputrec::IPSAT},
    {6, "Component concentrations", &choutputrec::IPCTOT},
    {8, "Oleic and microemulsion phase pressure data", &choutputrec::phasePressureData},
    {9, "Adsorption data", &choutputrec::IADS},
    {20, "Component concentrations", &choutputrec::ICKL},
    {11, "Phase fluxes", &choutputrec::IVEL},
    {12, "Phase viscosities", &choutputrec::IVIS},
    {13, "Relative permeabilities", &choutputrec::IPER},
    {14, "Phase capillary numbers and interfacial tensions", &choutputrec::ICNM},
    {15, "Permeability reduction factors", &choutputrec::IRKF},
    {16, "Phase environment indexing", &choutputrec::IPHSE},
    {17, "Effective salinity", &choutputrec::ICSE},
};
// Splits kChecks by position: indexes 0 to 2 go into the profiles box and index 3, id 8, is the
// first in the print box. A profile entry added to the table must stand before that point, with
// this count raised to match.
constexpr int kProfileChecks = 3;

}  // namespace

CDlgUTChemOutputControl::CDlgUTChemOutputControl(const choutputrec& output, QWidget* parent)
    : CDialogZELT(IDD_OUTPUT_CONTROL, parent), record(output) {
  setWindowTitle("Output Control");
  auto* profiles = new QGroupBox("Profiles (data sets)", this);
  auto* print = new QGroupBox("Print (text output)", this);
  auto* profilesLayout = new QVBoxLayout(profiles);
  auto* printLayout = new QVBoxLayout(print);
  for (int i = 0; i < static_cast<int>(std::size(kChecks)); ++i) {
    auto* check = new CToggleBoxZELT(kChecks[i].caption, kChecks[i].id, this);
    (i < kProfileChecks ? profilesLayout : printLayout)->addWidget(check);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(profiles);
  layout->addWidget(print);
  layout->addLayout(kitOkCancelRow(this));
}

void CDlgUTChemOutputControl::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The id, not the caption, identifies a box: two entries read "Component concentrations", but id
  // 6 sets IPCTOT and id 20 sets ICKL.
  for (const OutputCheck& c : kChecks) dlgDDXCheckByte(dx, c.id, record.*c.flag);
}

void chOutputControlCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return;
  CDlgUTChemOutputControl dialog(sim->output);
  if (dialog.DoModal() != 1) return;
  sim->output = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
}
