/*
 * Edits the diffusion coefficients of the species in a table and the dispersivities of the phases
 * in plain edits. The command copies the listed species into the dialog, OnInitDialog writes their
 * coefficients as cell text, OnGridNotify checks each finished cell, and OnOK parses the cells
 * back. The dispersivities go through DoDataExchange instead. After OK the species are applied
 * first, and only if that succeeds are the dispersivities stored.
 */
#include "models/utchem/ui/CDlgUTChemDiffDisp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemSheetNumbers.h"
#include "models/utchem/ui/UtchemSpeciesTable.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_DIFFUSION_DISPERSION = 1406, IDC_TABLE = 1783, IDC_DIFFUSION_GROUP = 3015, IDC_DISPERSIVITY_GROUP = 3016 };

// The dispersivity rows as shown (gas first) with the phase index of ALPHAL and ALPHAT.
struct DispersivityRow {
  const char* caption;
  int captionId, longitudinalId, transverseId, unitsId, phase;
};
// The display order differs from the storage order. The gas row comes first but has phase 3, so
// its edits 35 and 36 belong to ALPHAL[3] and ALPHAT[3].
constexpr DispersivityRow kRows[4] = {
    {"Gas phase:", 34, 35, 36, 37, 3},
    {"Aqueous phase:", 15, 16, 17, 29, 0},
    {"Oleic phase:", 18, 19, 20, 30, 1},
    {"Microemulsion phase:", 21, 22, 23, 31, 2},
};
// Table columns 2 to 5 hold the coefficients of these phases (indices of chspeciesrec::D).
constexpr int kColumnPhase[4] = {3, 0, 1, 2};

}  // namespace

// The list is taken by value and moved into the member, so the dialog owns its species and edits
// nothing outside itself.
CDlgUTChemDiffDisp::CDlgUTChemDiffDisp(const chdisprec& dispersivity, int IUNIT, std::vector<chspeciesrec> listed,
                                       QWidget* parent)
    : CDialogZELT(IDD_DIFFUSION_DISPERSION, parent),
      record(dispersivity),
      species(std::move(listed)),
      m_IUNIT(IUNIT),
      m_table(new CSpreadSheetZELT(this)) {
  setWindowTitle("Diffusion & Dispersion");
  setKitControlId(m_table, IDC_TABLE);
  auto* diffusion = new QGroupBox("Molecular diffusion coefficient", this);
  setKitControlId(diffusion, IDC_DIFFUSION_GROUP);
  (new QVBoxLayout(diffusion))->addWidget(m_table);
  auto* dispersivityGroup = new QGroupBox("Dispersivity", this);
  setKitControlId(dispersivityGroup, IDC_DISPERSIVITY_GROUP);
  auto* grid = new QGridLayout(dispersivityGroup);
  auto* longitudinal = new QLabel("Longitudinal", dispersivityGroup);
  auto* transverse = new QLabel("Transverse", dispersivityGroup);
  setKitControlId(longitudinal, 13);
  setKitControlId(transverse, 14);
  grid->addWidget(longitudinal, 0, 1);
  grid->addWidget(transverse, 0, 2);
  for (int r = 0; r < 4; ++r) {
    const DispersivityRow& row = kRows[r];
    auto* caption = new QLabel(row.caption, dispersivityGroup);
    setKitControlId(caption, row.captionId);
    grid->addWidget(caption, r + 1, 0);
    grid->addWidget(new CEditZELTFloat(row.longitudinalId, this), r + 1, 1);
    grid->addWidget(new CEditZELTFloat(row.transverseId, this), r + 1, 2);
    // Created empty; OnInitDialog finds the label by its id and sets the unit text.
    auto* units = new QLabel(this);
    setKitControlId(units, row.unitsId);
    grid->addWidget(units, r + 1, 3);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(diffusion, 1);
  layout->addWidget(dispersivityGroup);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemDiffDisp::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool metric = m_IUNIT == 1;
  // The unit stands on a second line of each coefficient header.
  const std::string units = metric ? "\n(m^2/d)" : "\n(ft^2/d)";
  std::vector<std::string> names;
  for (const chspeciesrec& s : species) names.push_back(chGetSpeciesName(s, false));
  // Column 0 has a blank header and column 1 holds the names, which is why the coefficients start
  // at column 2.
  chFillSpeciesTable(m_table,
                     {"", "Component:", "Gas Phase:" + units, "Aqueous Phase:" + units, "Oleic Phase:" + units,
                      "Microem. Phase:" + units},
                     names);
  // Double height makes room for the unit on the second header line.
  m_table->setRowHeight(0, 2 * m_table->GetDefaultRowHeight());
  // Row 0 is the header, so species r stands in row r + 1. Column 2 shows D[3] and column 5 shows
  // D[2], by way of kColumnPhase.
  for (int r = 0; r < static_cast<int>(species.size()); ++r)
    for (int c = 0; c < 4; ++c) m_table->SetItemText(r + 1, c + 2, chSheetReal(species[r].D[kColumnPhase[c]]));
  // Dispersivities are lengths; their one-line labels show the length unit alone.
  for (const DispersivityRow& row : kRows) dlgSetItemText(this, row.unitsId, metric ? "(m)" : "(ft)");
  return result;
}

// Text that is no number puts the coefficient back.
int CDlgUTChemDiffDisp::OnGridNotify(QWidget*, int code, int row, int column) {
  // Only the end of an edit in a coefficient cell is checked. With three species that means rows 1
  // to 3 and columns 2 to 5; other notifications return 0.
  if (code != GRID_END_EDIT || row < 1 || row > static_cast<int>(species.size()) || column < 2 || column > 5)
    return 0;
  // The parsed number is discarded here, since only success matters; OnOK parses the text again.
  double value = 0.0;
  return chReadSheetReal(m_table->GetItemText(row, column), value) ? 0 : -1;
}

void CDlgUTChemDiffDisp::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (const DispersivityRow& row : kRows) {
    // The phase index, not the position of the row, selects the array element.
    dlgDDXDouble(dx, row.longitudinalId, record.ALPHAL[row.phase], -1);
    dlgDDXDouble(dx, row.transverseId, record.ALPHAT[row.phase], -1);
  }
}

void CDlgUTChemDiffDisp::OnOK() {
  // The dispersivity edits are read first, so if one fails the dialog stays open with the species
  // copies untouched.
  if (!UpdateData(true)) return;
  // This must use the same row and column mapping as OnInitDialog, or coefficients would move to
  // another phase. The values come from the cell text, so they carry the precision that
  // chSheetReal wrote.
  for (int r = 0; r < static_cast<int>(species.size()); ++r)
    for (int c = 0; c < 4; ++c) chReadSheetReal(m_table->GetItemText(r + 1, c + 2), species[r].D[kColumnPhase[c]]);
  EndDialog(1);
}

bool chDiffusionDispersionCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  std::vector<chspeciesrec*> listed;
  chCollectSpecies(*sim, listed, nullptr, nullptr, false, nullptr);
  std::vector<chspeciesrec> copies;
  // The records are copied in list order, because the collected pointers refer to species outside
  // the dialog.
  for (const chspeciesrec* s : listed) copies.push_back(*s);
  CDlgUTChemDiffDisp dialog(sim->physical.dispersivity, sim->title.IUNIT, std::move(copies));
  if (dialog.DoModal() != 1) return false;
  // Applied before anything else is written: if the list is refused, the dispersivities and the
  // modified flag stay as they were.
  if (!chApplySpeciesList(*sim, dialog.species)) return false;
  sim->physical.dispersivity = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
