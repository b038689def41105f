/*
 * Builds and runs the chemical reaction dialog, which edits a working copy of the record one layer
 * at a time or sends the user to the array editor for cell values. The sorption code, the kinetic
 * flag and the input mode in the copy decide which controls and grid rows are live, and
 * UpdateControls reapplies that after each choice. Edits and value rows belong to the shown layer,
 * so they are stored before another layer is shown and again on OK. mtChemicalReactionDialog then
 * copies the result into the simulation's record.
 */
#include "models/mt3d/ui/CDlgMt3dChemicalPackage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/ui/SheetCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_MT3DMS_REACTION = 4503, IDC_SORPTION = 5, IDC_KINETIC = 9, IDC_LAYER_BY_LAYER = 12, IDC_CELL_BY_CELL = 13,
  IDC_INITIAL_PHASE = 14, IDC_LAYER = 1853, IDC_LAYER_SPIN = 1854, IDC_BULK_DENSITY = 19, IDC_DENSITY_UNITS = 20350,
  IDC_EDIT_DENSITY = 31, IDC_IMMOBILE_POROSITY = 20, IDC_EDIT_POROSITY = 37, IDC_GRID = 2460, IDC_RESET = 4,
};
enum { UNITS_PER_TIME = 20250, UNITS_CONCENTRATION = 20450, UNITS_VOLUME_PER_MASS = 20750 };
// Each property pair takes two grid rows below the header: row 2 * pair + 1 holds the layer value
// and row 2 * pair + 2 the Edit buttons. Species start at column 2, after the title and units
// columns.
enum { kPairs = 5, kFirstSpeciesColumn = 2, kSpeciesWidth = 95 };
// These values index kPairTitles, kPairTables and the units array in UpdateControls, so all of
// them must keep the same order.
enum { PAIR_INITIAL, PAIR_SORPTION1, PAIR_SORPTION2, PAIR_DISSOLVED, PAIR_SORBED };

// The index is the sorptionType code itself. RT3D is offered only the first four entries.
constexpr const char* kSorptionNames[] = {
    "(none)", "Linear isotherm", "Freundlich isotherm", "Langmuir isotherm",
    "First-order kinetic sorption (non-equilibrium)", "Dual-domain mass transfer (without sorption)",
    "Dual-domain mass transfer (with sorption)",
};
constexpr const char* kPairTitles[] = {"IC sorbed phase", "1st sorption const.", "2nd sorption const.",
                                       "Rate const. (dissolved)", "Rate const. (sorbed)"};
constexpr const char* kBulkDensityWarning =
    "In order to use the Biodegradation package or the Napl package with SEAM3D you must specify the bulk density "
    "of the aquifer. This is done by turning on sorption in the Chemical Reaction package and specifying the value "
    "for bulk density.";

// Pointers to members let the loops reach the five tables of whichever record is at hand, the
// working copy or the simulation's.
constexpr mtlayerspecies chemicalrec::*kPairTables[] = {&chemicalrec::initialPhaseConc, &chemicalrec::sorptionConst1,
                                                        &chemicalrec::sorptionConst2, &chemicalrec::rateConstDissolved,
                                                        &chemicalrec::rateConstSorbed};

// Picks the array for the cell editor. The sorption constants have two kinds each: the first uses
// the nonlinear one for codes 2 and 3, the second for codes below 4. Code 2 therefore gives the
// nonlinear kind for both constants, and code 4 the other kind for both.
int pairArrayKind(int pair, int sorption) {
  switch (pair) {
    case PAIR_INITIAL: return kArrayInitialSorbed;
    case PAIR_SORPTION1: return sorption == 2 || sorption == 3 ? kArrayNonlinearFirstSorption : kArrayFirstSorption;
    case PAIR_SORPTION2: return sorption < 4 ? kArrayNonlinearSecondSorption : kArraySecondSorption;
    case PAIR_DISSOLVED: return kArrayDissolvedRate;
    default: return kArraySorbedRate;
  }
}

// The property pairs a sorption code uses, before the kinetic reaction and initial-phase choices.
std::set<int> pairsOf(int sorption, bool initialPhase, bool kinetic) {
  // Starts with both rate constants and drops them at the end when there is no kinetic reaction.
  // For example, code 5 with initial phase on and no kinetics skips the first constant, adds the
  // second and the initial phase, and ends as {PAIR_INITIAL, PAIR_SORPTION2}.
  std::set<int> pairs{PAIR_DISSOLVED, PAIR_SORBED};
  if (sorption >= 1 && sorption != 5) pairs.insert(PAIR_SORPTION1);
  if (sorption >= 2) pairs.insert(PAIR_SORPTION2);
  if (sorption >= 4 && initialPhase) pairs.insert(PAIR_INITIAL);
  if (!kinetic) {
    pairs.erase(PAIR_DISSOLVED);
    pairs.erase(PAIR_SORBED);
  }
  return pairs;
}

// Under SEAM3D, either of these packages makes a bulk density necessary, which rules out sorption
// codes 0 and 5, the two that leave the density controls disabled.
bool seam3dNeedsBulkDensity(int flavour) {
  const mtsimulationrec& sim = mtSimulation();
  return flavour == kSeam3d && (sim.biodegradation || sim.napl);
}

// Tables are indexed by layer, then species, both from 0. An index outside the table reads as 0.0,
// so a table shorter than the layer or species list can still be displayed.
double entry(const mtlayerspecies& table, int layer, int species) {
  if (layer < 0 || layer >= static_cast<int>(table.size())) return 0.0;
  const std::vector<double>& row = table[static_cast<std::size_t>(layer)];
  return species >= 0 && species < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(species)] : 0.0;
}

}  // namespace

CDlgMt3dChemicalPackage::CDlgMt3dChemicalPackage(std::unique_ptr<chemicalrec>& record,
                                                 const std::vector<EMtSpecies>& species, int flavour, QWidget* parent)
    : CDialogZELT(IDD_MT3DMS_REACTION, parent),
      m_species(species),
      m_flavour(flavour),
      m_grid(new CSpreadSheetZELT(this)),
      m_layerLabel(new QLabel("Layer:", this)),
      m_densityLabel(new QLabel("Bulk density:", this)),
      m_porosityLabel(new QLabel("Immobile porosity:", this)) {
  setWindowTitle("MT3DMS Chemical Reaction Package");
  // The initialiser is given no slot, so the second test finds a record only if the reference
  // passed in is the slot it fills; mtChemicalReactionDialog passes the simulation's own. If there
  // is still none, the working copy keeps its default values.
  if (!record) mtInitializeMt3dmsChemical();
  if (record) work = *record;
  // Done before m_opening is taken, so Reset also returns to a sorption code that has a bulk
  // density.
  if (seam3dNeedsBulkDensity(flavour) && (work.sorptionType == 0 || work.sorptionType == 5)) work.sorptionType = 1;
  m_opening = work;
  setKitControlId(m_grid, IDC_GRID);

  auto* sorption = new CComboBoxZELT(IDC_SORPTION, this);
  auto* kinetic = new CComboBoxZELT(IDC_KINETIC, this);
  auto* top = new QGroupBox(this);
  auto* topLayout = new QGridLayout(top);
  topLayout->addWidget(new QLabel("Sorption:", this), 0, 0);
  topLayout->addWidget(sorption, 0, 1, 1, 3);
  topLayout->addWidget(new QLabel("Kinetic rate reaction:", this), 1, 0);
  topLayout->addWidget(kinetic, 1, 1, 1, 3);
  topLayout->addWidget(new QLabel("Variable input:", this), 2, 0);
  topLayout->addWidget(new CRadioButtonZELT("Layer by layer", IDC_LAYER_BY_LAYER, this), 2, 1);
  topLayout->addWidget(new CRadioButtonZELT("Cell by cell", IDC_CELL_BY_CELL, this), 2, 2);
  topLayout->addWidget(new CToggleBoxZELT("Specify IC of sorbed phase", IDC_INITIAL_PHASE, this), 3, 0, 1, 3);

  auto* lower = new QGroupBox(this);
  auto* lowerLayout = new QGridLayout(lower);
  auto* layerEdit = new CEditZELTInt(IDC_LAYER, this);
  lowerLayout->addWidget(m_layerLabel, 0, 0);
  lowerLayout->addWidget(layerEdit, 0, 1);
  lowerLayout->addWidget(new CSpinButtonCtrlZELT(IDC_LAYER_SPIN, this), 0, 2);
  auto* densityUnits = new QLabel("Units", this);
  setKitControlId(densityUnits, IDC_DENSITY_UNITS);
  auto* editDensity = new QPushButton("Edit...", this);
  auto* editPorosity = new QPushButton("Edit...", this);
  setKitControlId(editDensity, IDC_EDIT_DENSITY);
  setKitControlId(editPorosity, IDC_EDIT_POROSITY);
  lowerLayout->addWidget(m_densityLabel, 1, 0);
  lowerLayout->addWidget(new CEditZELTFloat(IDC_BULK_DENSITY, this), 1, 1);
  lowerLayout->addWidget(densityUnits, 1, 2);
  lowerLayout->addWidget(editDensity, 1, 3);
  lowerLayout->addWidget(m_porosityLabel, 2, 0);
  lowerLayout->addWidget(new CEditZELTFloat(IDC_IMMOBILE_POROSITY, this), 2, 1);
  lowerLayout->addWidget(editPorosity, 2, 3);
  lowerLayout->addWidget(m_grid, 3, 0, 1, 4);

  auto* reset = new QPushButton("Reset", this);
  setKitControlId(reset, IDC_RESET);
  // Keeps Enter from triggering Reset through Qt's auto-default handling of dialog buttons.
  reset->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(top);
  layout->addWidget(lower, 1);
  auto* buttons = kitHelpOkCancelRow(this);
  buttons->insertWidget(0, reset);
  layout->addLayout(buttons);

  // activated fires only for a choice by the user, so the setCurrentIndex calls in DoDataExchange
  // and onSorptionChosen don't come back through these handlers.
  connect(sorption, qOverload<int>(&QComboBox::activated), this, [this](int index) { onSorptionChosen(index); });
  connect(kinetic, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    work.kineticReaction = index != 0 ? 1 : 0;
    UpdateControls();
  });
  // One handler serves the two radio buttons and the check box; it reads both settings again
  // whichever was clicked.
  for (int id : {IDC_LAYER_BY_LAYER, IDC_CELL_BY_CELL, IDC_INITIAL_PHASE})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this, [this] {
      work.cellByCell = dlgIsChecked(this, IDC_CELL_BY_CELL) ? 1 : 0;
      work.specifyInitialPhase = dlgIsChecked(this, IDC_INITIAL_PHASE) ? 1 : 0;
      UpdateControls();
    });
  // textChanged also fires when code sets the text. The flag holds ShowLayer back while the dialog
  // is being filled, since it would store half-loaded controls into the working copy.
  connect(layerEdit, &QLineEdit::textChanged, this, [this, layerEdit] {
    if (m_initialised) ShowLayer(layerEdit->GetInt());
  });
  // Bulk density and immobile porosity have no species dimension, hence -1 in place of a species
  // index.
  connect(editDensity, &QPushButton::clicked, this, [this] { editArray(kArrayBulkDensity, -1); });
  connect(editPorosity, &QPushButton::clicked, this, [this] { editArray(kArrayImmobilePorosity, -1); });
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
  resize(560, 460);
}

bool CDlgMt3dChemicalPackage::OnInitDialog() {
  m_initialised = false;
  auto* sorption = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_SORPTION));
  auto* kinetic = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_KINETIC));
  sorption->clear();
  kinetic->clear();
  for (int code = 0; code < (m_flavour == kRt3d ? 4 : 7); ++code) sorption->AddString(kSorptionNames[code]);
  kinetic->AddString("(none)");
  kinetic->AddString("First-order irreversible kinetic reaction");
  // The upper limit is at least 1, so the range stays valid even for a record without layers.
  if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_LAYER)))
    edit->SetIntRange(1, std::max(1, layerCount()));
  if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_LAYER_SPIN)))
    spin->SetRange(1, std::max(1, layerCount()));
  dlgPairControls(this, IDC_LAYER, IDC_LAYER_SPIN);
  const bool result = CDialogZELT::OnInitDialog();
  // FillGrid has to come first: it creates the rows whose texts, states and visibility
  // UpdateControls sets.
  FillGrid();
  UpdateControls();
  m_initialised = true;
  return result;
}

void CDlgMt3dChemicalPackage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  if (!dx.m_bSaveAndValidate) {
    // The combos are only loaded here; their handlers keep work up to date. A code past the end of
    // the list shows as the last entry, so 6 among RT3D's four entries gives index 3.
    if (auto* c = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_SORPTION)))
      c->setCurrentIndex(std::clamp(work.sorptionType, 0, c->count() - 1));
    if (auto* c = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_KINETIC)))
      c->setCurrentIndex(work.kineticReaction != 0 ? 1 : 0);
  }
  // The radio exchange works on a button index, 0 for layer by layer and 1 for cell by cell, so
  // the flag goes through an int.
  int mode = work.cellByCell != 0 ? 1 : 0;
  dlgDDXRadio(dx, IDC_LAYER_BY_LAYER, mode);
  work.cellByCell = mode == 1 ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_INITIAL_PHASE, work.specifyInitialPhase);
  // The layer number is written but not read back, because ShowLayer already keeps the member
  // current as the user types.
  if (!dx.m_bSaveAndValidate) dlgSetItemInt(this, IDC_LAYER, layer);
  // layerCount comes from bulkDensity, yet the same index is used for immobilePorosity, so the two
  // vectors must have equal length.
  if (layer >= 1 && layer <= layerCount()) {
    dlgDDXDouble(dx, IDC_BULK_DENSITY, work.bulkDensity[static_cast<std::size_t>(layer - 1)], -1);
    dlgDDXDouble(dx, IDC_IMMOBILE_POROSITY, work.immobilePorosity[static_cast<std::size_t>(layer - 1)], -1);
  }
}

void CDlgMt3dChemicalPackage::FillGrid() {
  const int s = static_cast<int>(m_species.size());
  m_grid->SetRowCount(1 + 2 * kPairs);
  m_grid->SetColumnCount(s + kFirstSpeciesColumn);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(kFirstSpeciesColumn);
  m_grid->SetItemText(0, 0, "Species");
  m_grid->SetItemText(0, 1, "(Units)");
  for (int c = 0; c < s; ++c) {
    const int column = c + kFirstSpeciesColumn;
    m_grid->SetItemText(0, column, m_species[static_cast<std::size_t>(c)].name);
    m_grid->SetColumnWidth(column, kSpeciesWidth);
    for (int pair = 0; pair < kPairs; ++pair) mtiSetSheetButton(m_grid, 2 * pair + 2, column, "Edit...");
  }
  for (int pair = 0; pair < kPairs; ++pair) {
    m_grid->SetItemText(2 * pair + 1, 0, kPairTitles[pair]);
    m_grid->SetItemText(2 * pair + 2, 0, kPairTitles[pair]);
  }
  showLayerValues();
}

// Rewrites just the value rows from the working copy. Values typed but not yet stored would be
// lost, which is why ShowLayer calls storeLayer first.
void CDlgMt3dChemicalPackage::showLayerValues() {
  for (int c = 0; c < static_cast<int>(m_species.size()); ++c)
    for (int pair = 0; pair < kPairs; ++pair)
      m_grid->SetItemText(2 * pair + 1, c + kFirstSpeciesColumn,
                          ouFormatReal(entry(work.*kPairTables[pair], layer - 1, c), -1, 15, 0));
  m_grid->Refresh();
}

// Derives all enabled states, titles, units and visible rows from the working copy alone, so it
// can be called after a change to any of its settings.
void CDlgMt3dChemicalPackage::UpdateControls() {
  const int code = work.sorptionType;
  const bool cells = work.cellByCell != 0;
  // Code 4 turns on density and the initial phase but not porosity, code 5 porosity and the
  // initial phase but not density, and code 6 all three.
  const bool density = code >= 1 && code != 5, porosity = code == 5 || code == 6, initial = code >= 4;
  dlgEnableItem(this, IDC_INITIAL_PHASE, initial);
  dlgSetItemText(this, IDC_INITIAL_PHASE, code >= 5 ? "Specify IC of immobile phase" : "Specify IC of sorbed phase");
  m_layerLabel->setEnabled(!cells);
  dlgEnableItem(this, IDC_LAYER, !cells);
  dlgEnableItem(this, IDC_LAYER_SPIN, !cells);
  m_densityLabel->setEnabled(density);
  dlgEnableItem(this, IDC_BULK_DENSITY, density && !cells);
  dlgEnableItem(this, IDC_DENSITY_UNITS, density);
  dlgEnableItem(this, IDC_EDIT_DENSITY, density && cells);
  m_porosityLabel->setEnabled(porosity);
  dlgEnableItem(this, IDC_IMMOBILE_POROSITY, porosity && !cells);
  dlgEnableItem(this, IDC_EDIT_POROSITY, porosity && cells);

  const std::set<int> pairs = pairsOf(code, work.specifyInitialPhase != 0, work.kineticReaction != 0);
  const char* title = code >= 5 ? "IC immobile phase" : "IC sorbed phase";
  m_grid->SetItemText(1, 0, title);
  m_grid->SetItemText(2, 0, title);
  // Listed in pair order; 0 leaves the units cell blank. Only codes 1, 4 and 6 give the first
  // sorption constant a unit.
  const int units[kPairs] = {
      pairs.count(PAIR_INITIAL) ? UNITS_CONCENTRATION : 0,
      code == 1 || code == 4 || code == 6 ? UNITS_VOLUME_PER_MASS : 0,
      code >= 4 ? UNITS_PER_TIME : 0,
      work.kineticReaction ? UNITS_PER_TIME : 0,
      work.kineticReaction ? UNITS_PER_TIME : 0,
  };
  for (int pair = 0; pair < kPairs; ++pair) {
    char text[256] = "";
    if (units[pair]) GetUnitsText(units[pair], text);
    for (int row : {2 * pair + 1, 2 * pair + 2}) {
      m_grid->SetItemText(row, 1, text);
      for (int c = 0; c < static_cast<int>(m_species.size()); ++c)
        mtiSetSheetCellEnabled(m_grid, row, c + kFirstSpeciesColumn, pairs.count(pair) != 0);
    }
    // Just one row of each pair is visible: the value row layer by layer, the button row cell by
    // cell. Unused pairs stay visible but disabled.
    m_grid->setRowHidden(2 * pair + 1, cells);
    m_grid->setRowHidden(2 * pair + 2, !cells);
  }
  m_grid->Refresh();
}

void CDlgMt3dChemicalPackage::onSorptionChosen(int index) {
  if (index >= 0 && index <= 6) work.sorptionType = index;
  // The choice is refused after the fact: work and the combo both go back to the linear isotherm,
  // and UpdateControls then runs on the corrected code.
  if (seam3dNeedsBulkDensity(m_flavour) && (work.sorptionType == 0 || work.sorptionType == 5)) {
    utMessage(MSG_WARNING, kBulkDensityWarning);
    work.sorptionType = 1;
    if (auto* c = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_SORPTION))) c->setCurrentIndex(1);
  }
  UpdateControls();
}

// Takes the shown layer's edits and value rows into the working copy. A cell that doesn't read as
// a number leaves its old entry in place, and table entries missing for a layer or species are
// skipped, not created.
void CDlgMt3dChemicalPackage::storeLayer() {
  if (layer < 1 || layer > layerCount()) return;
  const auto k = static_cast<std::size_t>(layer - 1);
  if (auto* e = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_BULK_DENSITY)))
    work.bulkDensity[k] = e->GetDouble();
  if (auto* e = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_IMMOBILE_POROSITY)))
    work.immobilePorosity[k] = e->GetDouble();
  for (int pair = 0; pair < kPairs; ++pair) {
    mtlayerspecies& table = work.*kPairTables[pair];
    if (k >= table.size()) continue;
    for (std::size_t c = 0; c < table[k].size() && c < m_species.size(); ++c) {
      double value = 0.0;
      if (scanDouble(m_grid->GetItemText(2 * pair + 1, static_cast<int>(c) + kFirstSpeciesColumn), value) ==
          ScanResult::Converted)
        table[k][c] = value;
    }
  }
}

void CDlgMt3dChemicalPackage::ShowLayer(int typed) {
  // Must run before layer changes, as the controls still show the old layer and storeLayer writes
  // to whatever layer says.
  storeLayer();
  // With 4 layers, typing 9 shows layer 4. The edit is then rewritten to 4, which calls this
  // method once more with 4, and that call finds nothing left to correct.
  layer = std::clamp(typed, 1, std::max(1, layerCount()));
  if (layer >= 1 && layer <= layerCount()) {
    const auto k = static_cast<std::size_t>(layer - 1);
    dlgSetItemDouble(this, IDC_BULK_DENSITY, work.bulkDensity[k], -1);
    dlgSetItemDouble(this, IDC_IMMOBILE_POROSITY, work.immobilePorosity[k], -1);
  }
  showLayerValues();
  // The edit shows the layer taken; its change comes back here and finds the values in place.
  if (typed != layer) dlgSetItemInt(this, IDC_LAYER, layer);
}

int CDlgMt3dChemicalPackage::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || row > 2 * kPairs || column < kFirstSpeciesColumn) return 0;
  // Both rows of a pair map to the same index: rows 5 and 6 give (5 - 1) / 2 and (6 - 1) / 2, both
  // 2, the second sorption constant. The row's parity then tells the value row (odd) from the
  // button row (even).
  const int pair = (row - 1) / 2, species = column - kFirstSpeciesColumn;
  if (code == GRID_CELL_CHANGED && row % 2 == 0) {
    editArray(pairArrayKind(pair, work.sorptionType), species);
  } else if (code == GRID_END_EDIT && row % 2 == 1) {
    double value = 0.0;
    mtlayerspecies& table = work.*kPairTables[pair];
    // Text that isn't a number is replaced by the stored value; otherwise the number goes straight
    // into the working copy if the table has that entry.
    if (scanDouble(m_grid->GetItemText(row, column), value) != ScanResult::Converted)
      m_grid->SetItemText(row, column, ouFormatReal(entry(table, layer - 1, species), -1, 15, 0));
    else if (layer - 1 < static_cast<int>(table.size()) &&
             species < static_cast<int>(table[static_cast<std::size_t>(layer - 1)].size()))
      table[static_cast<std::size_t>(layer - 1)][static_cast<std::size_t>(species)] = value;
  }
  return 0;
}

void CDlgMt3dChemicalPackage::editArray(int kind, int species) {
  // The array editor isn't handed the working copy, so the project is flagged as soon as it
  // returns true, without waiting for OK.
  if (mfEditCellRealArray(kind, 1, species, 0)) setProjectModifiedFlags(PM_TRANSPORT, 1);
}

void CDlgMt3dChemicalPackage::OnReset() {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "This will delete current Chemical Reaction Package data. Do you wish to continue?",
                    &ok);
  if (!ok) return;
  work = m_opening;
  layer = 1;
  // layer is already 1 while the controls still show the old layer. Without this, the layer edit's
  // change during UpdateData would call ShowLayer and store the old layer's values over layer 1 of
  // the restored copy.
  m_initialised = false;
  UpdateData(false);
  FillGrid();
  UpdateControls();
  m_initialised = true;
}

void CDlgMt3dChemicalPackage::OnOK() {
  // Catches values typed for the shown layer that no layer change has stored yet.
  storeLayer();
  CDialogZELT::OnOK();
}

void mtChemicalReactionDialog() {
  if (mtSpecies().empty()) {
    utMessage(MSG_WARNING, "You must define species before entering data in this package.");
    return;
  }
  mtsimulationrec& sim = mtSimulation();
  CDlgMt3dChemicalPackage dialog(sim.mt3dmsReaction, mtSpecies(), sim.flavour);
  // The record is tested again because the constructor may have tried to create it without
  // success.
  if (dialog.DoModal() != 1 || !sim.mt3dmsReaction) return;
  chemicalrec& rec = *sim.mt3dmsReaction;
  const chemicalrec& work = dialog.work;
  rec.kineticReaction = work.kineticReaction;
  rec.sorptionType = work.sorptionType;
  rec.specifyInitialPhase = work.specifyInitialPhase;
  rec.cellByCell = work.cellByCell != 0 ? 1 : 0;
  rec.bulkDensity = work.bulkDensity;
  rec.immobilePorosity = work.immobilePorosity;
  // In cell-by-cell mode the pair tables in the record are left alone; the layer values are
  // written back only when they are the input in use.
  if (!rec.cellByCell)
    for (int pair = 0; pair < kPairs; ++pair) rec.*kPairTables[pair] = work.*kPairTables[pair];
  setProjectModifiedFlags(PM_TRANSPORT, 1);
}
