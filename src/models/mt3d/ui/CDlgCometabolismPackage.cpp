/*
 * Edits the coefficients of SEAM3D's cometabolism package in a modal dialog. The constructor
 * copies the simulation's package into the dialog's own record and lays out the controls, and
 * OnInitDialog fills the grid with one row per compound. Grid entries are taken over one by one as
 * each edit ends, while the four single values below the grid pass through DoDataExchange.
 * mtSeam3DCometabolismDialog copies the record back only after OK, so Cancel leaves the simulation
 * as it was.
 */
#include "models/mt3d/ui/CDlgCometabolismPackage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_COMETABOLISM = 542, IDC_GRID = 2460, IDC_SUBSTRATE_GROUP = 20, IDC_HALDANE = 46, IDC_HALF_SAT = 45,
  IDC_POPULATION_GROUP = 2957, IDC_DEATH_RATE = 47, IDC_FRACTION = 11,
};
// Widths and headers share the column index, and OnInitDialog reads five of each, so a new column
// needs an entry in both and a higher count there.
constexpr int kColumnWidths[] = {125, 95, 95, 95, 95};
constexpr const char* kHeaders[] = {"Recalcitrant\nCompounds", "ARMIN", "AKHALFR", "VSPMAXR", "TRCAP"};
// Ties a field's control id to its index in the package record and to its label. editGroup creates
// the field from it and DoDataExchange binds the same id to the value, so the two cannot drift
// apart.
struct EditSpec {
  int id;
  int value;
  const char* label;
};
constexpr EditSpec kSubstrateEdits[] = {{IDC_HALDANE, cometvalue::growthHaldaneConst, "Haldine const. for growth:"},
                                        {IDC_HALF_SAT, cometvalue::growthHalfSatConst,
                                         "Enzyme half sat. const. for growth:"}};
constexpr EditSpec kPopulationEdits[] = {{IDC_DEATH_RATE, cometvalue::aerobeDeathRate, "Death rate:"},
                                         {IDC_FRACTION, cometvalue::fractionActive,
                                          "Fraction active towards cometabolism:"}};

// The parameter takes arrays of exactly two entries, so a third entry in either table would not
// compile until this size and the loop are changed.
QGroupBox* editGroup(QWidget* dialog, const QString& title, int id, const EditSpec (&edits)[2]) {
  auto* group = new QGroupBox(title, dialog);
  setKitControlId(group, id);
  auto* grid = new QGridLayout(group);
  for (int r = 0; r < 2; ++r) {
    grid->addWidget(new QLabel(edits[r].label, group), r, 0);
    // The field is created with the dialog as parent, but adding it to the group's layout makes
    // the group its parent, as Qt does for any widget put in an installed layout.
    grid->addWidget(new CEditZELTFloat(edits[r].id, dialog), r, 1);
  }
  return group;
}

}  // namespace

// The title of the substrate group is fixed here and set in OnInitDialog. It is "Methane" with
// methanotrophs, otherwise the species at index numTracers: with two tracers, that is index 2.
CDlgCometabolismPackage::CDlgCometabolismPackage(const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species,
                                                 const cometrec& source, QWidget* parent)
    : CDialogZELT(IDD_COMETABOLISM, parent), m_compounds(mtGetCometabolismCompounds(d, species)),
      m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Cometabolism Package");
  m_nFlags |= 0x1;  // resizable
  mtCopySeam3DCometPackage(source, record);
  // The substrate is the first hydrocarbon, right after the tracers.
  m_groupText = d.methanotrophs ? "Methane" : "Substrate: " + mtGetSpeciesNameAt(species, d.numTracers);
  setKitControlId(m_grid, IDC_GRID);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  auto* groups = new QHBoxLayout;
  groups->addWidget(editGroup(this, "Substrate or Methane", IDC_SUBSTRATE_GROUP, kSubstrateEdits));
  groups->addWidget(editGroup(this, "Aerobic Population", IDC_POPULATION_GROUP, kPopulationEdits));
  layout->addLayout(groups);
  for (const char* legend : {"ARMIN = Minimum Concentrations",
                             "AKHALFR = Enzyme half saturation constants for recalcitrant compound",
                             "VSPMAXR = Maximum specific rate of cometabolism ", "TRCAP = Transformation capacity for growth"})
    layout->addWidget(new QLabel(legend, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgCometabolismPackage::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Row 0 holds the headers, so compound k - 1 stands in row k and three compounds make four rows.
  // Without compounds only the header row remains.
  const int n = static_cast<int>(m_compounds.size());
  m_grid->SetColumnCount(5);
  m_grid->SetRowCount(n + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  for (int c = 0; c < 5; ++c) {
    m_grid->SetItemText(0, c, kHeaders[c]);
    m_grid->SetColumnWidth(c, kColumnWidths[c]);
  }
  for (int k = 1; k <= n; ++k) {
    m_grid->SetItemText(k, 0, m_compounds[static_cast<std::size_t>(k - 1)]);
    for (int c = 1; c <= 4; ++c) m_grid->SetItemText(k, c, ouFormatReal(value(k, c), -1, 15, 0));
  }
  // Done after the texts are in, because the first header has two lines and needs a taller row.
  m_grid->resizeRowsToContents();
  m_grid->Refresh();
  if (auto* group = qobject_cast<QGroupBox*>(kitDialogItem(this, IDC_SUBSTRATE_GROUP)))
    group->setTitle(QString::fromStdString(m_groupText));
  return result;
}

void CDlgCometabolismPackage::DoDataExchange(CDataExchange& dx) {
  // Only the four single values are exchanged here. Each is bound directly to its place in the
  // record, so the record must exist by the time this runs.
  CDialogZELT::DoDataExchange(dx);
  for (const auto* edits : {&kSubstrateEdits, &kPopulationEdits})
    for (const EditSpec& e : *edits) dlgDDXDouble(dx, e.id, (*record)[static_cast<std::size_t>(e.value)], -1);
}

int CDlgCometabolismPackage::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Acts only on a finished edit of this grid in a value cell: rows from 1 to the number of
  // compounds, columns 1 to 4. Header row and name column are left out because value() is asked
  // only for compound rows and coefficient columns.
  if (grid != m_grid || code != GRID_END_EDIT || row < 1 || row > static_cast<int>(m_compounds.size()) || column < 1 ||
      column > 4)
    return 0;
  // Text that converts is stored and stays as typed. Text that does not, such as "abc", is
  // replaced by the stored value, so the cell never goes on showing something the dialog did not
  // accept.
  double v = 0.0;
  if (scanDouble(m_grid->GetItemText(row, column), v) == ScanResult::Converted)
    value(row, column) = v;
  else
    m_grid->SetItemText(row, column, ouFormatReal(value(row, column), -1, 15, 0));
  m_grid->Refresh();
  return 0;
}

void mtSeam3DCometabolismDialog() {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  // Both conditions guard the constructor call below, which dereferences the species definition
  // and looks up names in the species list.
  if (!d || mtSpecies().empty()) {
    utMessage(MSG_WARNING, "You must have species defined in order to access this dialog");
    return;
  }
  // The package pointer is empty while there is no cometabolism record, so it has to be tested
  // before the dialog takes a reference to what it points at.
  mtsimulationrec& sim = mtSimulation();
  if (!sim.cometabolism) {
    utMessage(MSG_WARNING, "You must turn on the Cometabolism package to access this");
    return;
  }
  CDlgCometabolismPackage dialog(*d, mtSpecies(), *sim.cometabolism);
  // Anything but OK returns before the simulation is touched. After OK the project is marked as
  // modified even if no value was changed.
  if (dialog.DoModal() != 1 || !dialog.record) return;
  *sim.cometabolism = *dialog.record;
  setProjectModifiedFlags(PM_DATA, 1);
}
