/*
 * Edits the RT3D reaction settings of a transport simulation on a working copy: sorption, solver,
 * bulk density, tolerances and sorption constants per species, and reaction parameters. LoadData
 * copies the project data into the dialog's members; the handlers change those members and call
 * UpdateControls, which derives visible columns and enabled controls from them. The current layer
 * selects the row of the per-layer tables that the density box and species grid show and write.
 * When the dialog returns 1, the function at the end copies the members back. The cell-array
 * editors and the vary-all reset are called at once and bypass the working copy.
 */
#include "models/mt3d/ui/CDlgRt3dChemReaction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/CDlgMtDefineParameters.h"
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
#include "wingui/os/GuiThreadCall.h"

namespace {

// Control numbers under which the handlers look the widgets up again (kitDialogItem, dlgEnableItem
// and the like), so most widgets need no member pointer.
enum {
  IDD_RT3D_REACTION = 3371, IDC_SORPTION = 5, IDC_SOLVER = 7, IDC_LAYER_BY_LAYER = 26, IDC_CELL_BY_CELL = 14,
  IDC_PARAMETER_GROUP = 2407, IDC_PARAMETERS = 1784, IDC_VARY_ALL = 28, IDC_DEFINE_PARAMETERS = 29,
  IDC_LAYER = 1853, IDC_LAYER_SPIN = 1854, IDC_BULK_DENSITY = 18, IDC_DENSITY_UNITS = 20350, IDC_EDIT_DENSITY = 61,
  IDC_SPECIES = 1067, IDC_RESET = 4, IDC_CANCEL = 2,
};
// Each sorption constant has two adjacent columns, a typed value per layer and an edit button for
// cell-by-cell input; UpdateControls shows at most one of each pair. The four must stay
// contiguous, because the rows of immobile species are blanked by a loop from COL_SORPTION1 to
// COL_EDIT2.
enum { COL_NAME, COL_ATOL, COL_RTOL, COL_SORPTION1, COL_EDIT1, COL_SORPTION2, COL_EDIT2, kSpeciesColumns };
enum { COL_VALUE = 1, COL_EDIT = 2 };
// The models without a solver (no reaction and the two instantaneous ones), the one without
// sorption, and the one whose parameters the user defines.
constexpr int kLastModelWithoutSolver = 2, kModelWithoutSorption = 4, kUserDefinedModel = 10;

// True for models up to 2 and for model 10: there each parameter's own spatiallyVaried flag
// counts. For the others, such as 3 or 7, the single variableParameters flag decides for the whole
// list.
bool eachParameterOnItsOwn(int model) { return model <= kLastModelWithoutSolver || model == kUserDefinedModel; }

std::string realText(double value) { return ouFormatReal(value, -1, 15, 0); }

// Brings the table to n rows of s values. Existing values inside the new size are kept, added ones
// are 0, and anything beyond it is dropped.
void resizeTable(mtlayerspecies& table, std::size_t n, std::size_t s) {
  table.resize(n);
  for (std::vector<double>& row : table) row.resize(s, 0.0);
}

}  // namespace

// Only builds the widgets and connects them; the values come later from LoadData through
// OnInitDialog.
CDlgRt3dChemReaction::CDlgRt3dChemReaction(QWidget* parent)
    : CDialogZELT(IDD_RT3D_REACTION, parent),
      m_species(new CSpreadSheetZELT(this)),
      m_parameters(new CSpreadSheetZELT(this)) {
  setWindowTitle("RT3D Chemical Reaction Package");
  setKitControlId(m_species, IDC_SPECIES);
  setKitControlId(m_parameters, IDC_PARAMETERS);
  auto* sorption = new CComboBoxZELT(IDC_SORPTION, this);
  for (const char* item : {"(none)", "Linear isotherm", "Freundlich isotherm", "Langmuir isotherm"})
    sorption->AddString(item);
  auto* solver = new CComboBoxZELT(IDC_SOLVER, this);
  for (const char* item : {"General Gear solver", "Gear with explicit Jacobian", "Runge-Kutta", "Purely stiff solver"})
    solver->AddString(item);
  auto* layerByLayer = new CRadioButtonZELT("Layer by layer", IDC_LAYER_BY_LAYER, this);
  auto* cellByCell = new CRadioButtonZELT("Cell by cell", IDC_CELL_BY_CELL, this);
  auto* left = new QGridLayout;
  left->addWidget(new QLabel("Sorption:", this), 0, 0);
  left->addWidget(sorption, 0, 1, 1, 2);
  left->addWidget(new QLabel("Solver:", this), 1, 0);
  left->addWidget(solver, 1, 1, 1, 2);
  left->addWidget(new QLabel("Variable input:", this), 2, 0);
  left->addWidget(layerByLayer, 2, 1);
  left->addWidget(cellByCell, 2, 2);
  auto* group = new QGroupBox("Reaction parameters", this);
  setKitControlId(group, IDC_PARAMETER_GROUP);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(m_parameters, 1);
  auto* varyAll = new CToggleBoxZELT("Spatially vary all", IDC_VARY_ALL, this);
  auto* define = new QPushButton("Define Parameters...", this);
  setKitControlId(define, IDC_DEFINE_PARAMETERS);
  // Push buttons in a dialog are auto-default; switching that off keeps Enter from picking this
  // one as the default button.
  define->setAutoDefault(false);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addWidget(varyAll);
  groupButtons->addWidget(define);
  groupLayout->addLayout(groupButtons);
  left->addWidget(group, 3, 0, 1, 3);

  auto* right = new QGridLayout;
  auto* layerEdit = new CEditZELTInt(IDC_LAYER, this);
  right->addWidget(new QLabel("Layer:", this), 0, 0);
  right->addWidget(layerEdit, 0, 1);
  right->addWidget(new CSpinButtonCtrlZELT(IDC_LAYER_SPIN, this), 0, 2);
  auto* density = new CEditZELTFloat(IDC_BULK_DENSITY, this);
  auto* units = new QLabel("Units", this);
  setKitControlId(units, IDC_DENSITY_UNITS);
  auto* editDensity = new QPushButton("Edit...", this);
  setKitControlId(editDensity, IDC_EDIT_DENSITY);
  right->addWidget(new QLabel("Bulk density:", this), 1, 0);
  right->addWidget(density, 1, 1);
  right->addWidget(units, 1, 2);
  right->addWidget(editDensity, 1, 3);
  right->addWidget(m_species, 2, 0, 1, 4);

  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right, 1);
  auto* reset = new QPushButton("Reset", this);
  setKitControlId(reset, IDC_RESET);
  reset->setAutoDefault(false);
  auto* buttons = kitHelpOkCancelRow(this);
  buttons->insertWidget(0, reset);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  // activated is emitted for a choice by the user, not for setCurrentIndex, so filling the boxes
  // in LoadData does not write back into work.
  connect(sorption, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    work.sorptionType = index;
    UpdateControls();
  });
  connect(solver, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    work.solver = index;
    UpdateControls();
  });
  for (QAbstractButton* radio :
       {static_cast<QAbstractButton*>(layerByLayer), static_cast<QAbstractButton*>(cellByCell)})
    connect(radio, &QAbstractButton::clicked, this, [this] {
      work.cellByCell = dlgIsChecked(this, IDC_CELL_BY_CELL) ? 1 : 0;
      UpdateControls();
    });
  // Fires on every change of the text, typed or set by the program. The m_initialised test keeps
  // LoadData's own write to this box from running ShowLayer before the grids are filled.
  connect(layerEdit, &QLineEdit::textChanged, this, [this, layerEdit] {
    if (m_initialised) ShowLayer(layerEdit->GetInt());
  });
  // Each change goes straight to the current layer's entry, so switching layers needs no separate
  // save step. The range test covers a layer number without a bulk density entry.
  connect(density, &QLineEdit::textChanged, this, [this, density] {
    if (layer >= 1 && layer <= layerCount())
      work.bulkDensity[static_cast<std::size_t>(layer - 1)] = density->GetDouble();
  });
  // Cell-by-cell densities are edited by the array editor, not in work; a change marks the
  // transport data modified immediately.
  connect(editDensity, &QPushButton::clicked, this, [] {
    if (mfEditCellRealArray(kArrayBulkDensity, 1, -1, 0)) setProjectModifiedFlags(PM_TRANSPORT, 1);
  });
  connect(varyAll, &QAbstractButton::clicked, this, [this] { OnVaryAll(); });
  connect(define, &QPushButton::clicked, this, [this] { OnDefineParameters(); });
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
  resize(760, 460);
}

bool CDlgRt3dChemReaction::OnInitDialog() {
  // Must be false while LoadData sets the layer box, whose textChanged handler would otherwise
  // react to half-loaded data. OnReset brackets its reload in the same way.
  m_initialised = false;
  const bool result = CDialogZELT::OnInitDialog();
  LoadData();
  UpdateControls();
  m_initialised = true;
  return result;
}

// Counts the mobile species at the head of the list and stops at the first immobile one: mobile,
// mobile, immobile, mobile gives 2. Grid rows 1 to this count are treated as the mobile species,
// so the list must hold them first.
int CDlgRt3dChemReaction::mobileCount() const {
  int m = 0;
  while (m < static_cast<int>(species.size()) && species[static_cast<std::size_t>(m)].mobile) ++m;
  return m;
}

// Fills the working members and then the controls from the project. It can run repeatedly on the
// same dialog. Callers follow it with UpdateControls, which sets hidden columns and enabled cells
// and replaces the provisional button texts of the parameter grid.
void CDlgRt3dChemReaction::LoadData() {
  mtsimulationrec& sim = mtSimulation();
  // Creates the reaction record on first use; the copy below is still guarded in case there is
  // none afterwards.
  if (!sim.rt3dReaction) mtrtInitializeChemical();
  if (sim.rt3dReaction) work = *sim.rt3dReaction;
  species = mtSpecies();
  parameters = mtReactionParameters();
  variableParameters = sim.variableParameters;
  // Entries of the immobile species are placeholders, neither shown nor stored.
  resizeTable(work.sorptionConst1, work.bulkDensity.size(), species.size());
  resizeTable(work.sorptionConst2, work.bulkDensity.size(), species.size());
  layer = 1;

  // The clamp affects only what is shown: a stored 5 selects entry 3, while work keeps 5 until the
  // user picks an entry.
  qobject_cast<QComboBox*>(kitDialogItem(this, IDC_SORPTION))->setCurrentIndex(std::clamp(work.sorptionType, 0, 3));
  qobject_cast<QComboBox*>(kitDialogItem(this, IDC_SOLVER))->setCurrentIndex(std::clamp(work.solver, 0, 3));
  qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_VARY_ALL))->setChecked(variableParameters);
  qobject_cast<QAbstractButton*>(kitDialogItem(this, work.cellByCell ? IDC_CELL_BY_CELL : IDC_LAYER_BY_LAYER))
      ->setChecked(true);
  // Without layers the range is still 1 to 1, so the edit box and spin button never get an empty
  // range.
  const int n = std::max(1, layerCount());
  if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_LAYER))) edit->SetIntRange(1, n);
  if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_LAYER_SPIN))) spin->SetRange(1, n);
  dlgPairControls(this, IDC_LAYER, IDC_LAYER_SPIN);
  dlgSetItemInt(this, IDC_LAYER, 1);

  const int s = static_cast<int>(species.size());
  m_species->SetRowCount(s + 1);
  m_species->SetColumnCount(kSpeciesColumns);
  m_species->SetFixedRowCount(1);
  m_species->SetFixedColumnCount(1);
  const char* titles[] = {"Species", "atol", "rtol", "1st Sorption Constant", "1st Sorption Constant",
                          "2nd Sorption Constant", "2nd Sorption Constant"};
  for (int c = 0; c < kSpeciesColumns; ++c) m_species->SetItemText(0, c, titles[c]);
  std::vector<std::string> names;
  mtGetSpeciesNameList(IDD_RT3D_REACTION, true, names);
  // Row 0 holds the titles, so row r shows species[r - 1]. The prepared display name is used where
  // the name list reaches that far, otherwise the species' own name.
  for (int r = 1; r <= s; ++r) {
    const EMtSpecies& sp = species[static_cast<std::size_t>(r - 1)];
    const bool named = r - 1 < static_cast<int>(names.size());
    m_species->SetItemText(r, COL_NAME, named ? names[static_cast<std::size_t>(r - 1)] : sp.name);
    m_species->SetItemText(r, COL_ATOL, realText(sp.atol));
    m_species->SetItemText(r, COL_RTOL, realText(sp.rtol));
    mtiSetSheetButton(m_species, r, COL_EDIT1, "Edit..");
    mtiSetSheetButton(m_species, r, COL_EDIT2, "Edit..");
  }
  showLayerValues();
  FillParameterGrid();
}

// Sets up one row per entry of the working list. Rows and entries correspond by position, r to r -
// 1, and the edit handlers rely on that. UpdateControls has to follow, since it decides per row
// whether the value or the button applies.
void CDlgRt3dChemReaction::FillParameterGrid() {
  m_parameters->SetRowCount(static_cast<int>(parameters.size()) + 1);
  m_parameters->SetColumnCount(3);
  m_parameters->SetFixedRowCount(1);
  m_parameters->SetFixedColumnCount(1);
  m_parameters->SetItemText(0, COL_VALUE, "Value");
  m_parameters->SetItemText(0, COL_EDIT, "Value");
  // The working list holds the global parameters under their names (Define Parameters replaces both).
  std::vector<std::string> names;
  mtGetParameterNameList(IDD_RT3D_REACTION, names);
  for (int r = 1; r <= static_cast<int>(parameters.size()); ++r) {
    m_parameters->SetItemText(r, 0, r - 1 < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(r - 1)]
                                                                  : parameters[static_cast<std::size_t>(r - 1)].name);
    m_parameters->SetItemText(r, COL_VALUE, realText(parameters[static_cast<std::size_t>(r - 1)].value));
    mtiSetSheetButton(m_parameters, r, COL_EDIT, "Edit..");
  }
}

// Shows the current layer's density and sorption constants. Only mobile rows are written;
// UpdateControls blanks the others. With no valid layer the old texts stay and the grid is just
// redrawn.
void CDlgRt3dChemReaction::showLayerValues() {
  const int m = mobileCount();
  if (layer >= 1 && layer <= layerCount()) {
    const auto k = static_cast<std::size_t>(layer - 1);
    // If this write raises textChanged, the density handler stores the number into the current
    // layer, so layer must already be the one being shown.
    dlgSetItemDouble(this, IDC_BULK_DENSITY, work.bulkDensity[k], -1);
    for (int r = 1; r <= m; ++r) {
      m_species->SetItemText(r, COL_SORPTION1, realText(work.sorptionConst1[k][static_cast<std::size_t>(r - 1)]));
      m_species->SetItemText(r, COL_SORPTION2, realText(work.sorptionConst2[k][static_cast<std::size_t>(r - 1)]));
    }
  }
  m_species->Refresh();
}

// Takes the number from the layer box and clamps it to the existing layers. With 3 layers, typing
// 9 shows layer 3 and then writes 3 back into the box; the textChanged from that write calls this
// again with 3, which equals layer, so it ends there.
void CDlgRt3dChemReaction::ShowLayer(int typed) {
  // Set before showLayerValues, so that a density change signalled during the refresh lands in the
  // new layer and not in the one just left.
  layer = std::clamp(typed, 1, std::max(1, layerCount()));
  showLayerValues();
  UpdateControls();
  if (typed != layer) dlgSetItemInt(this, IDC_LAYER, layer);
}

// Recomputes visibility and enabling from the reaction model, work and the species list. Handlers
// call it after changing any of these instead of adjusting single controls.
void CDlgRt3dChemReaction::UpdateControls() {
  const int model = mtSimulation().reactionModel;
  const bool noSolver = model <= kLastModelWithoutSolver;
  dlgEnableItem(this, IDC_SORPTION, model != kModelWithoutSorption);
  dlgEnableItem(this, IDC_SOLVER, !noSolver);
  // Cell-by-cell input swaps the density box for its Edit button, and below it swaps the value
  // columns for the button columns.
  const bool cells = work.cellByCell != 0;
  dlgEnableItem(this, IDC_BULK_DENSITY, !cells);
  dlgEnableItem(this, IDC_EDIT_DENSITY, cells);

  const int s = static_cast<int>(species.size()), m = mobileCount();
  m_species->setEnabled(s > 0);
  // The two Gear solvers (0 and 1) use both tolerances. The other two use a single one, kept in
  // the same atol field and column but titled "rktol", so rtol is hidden for them.
  const bool gear = work.solver == 0 || work.solver == 1;
  m_species->SetItemText(0, COL_ATOL, gear ? "atol" : "rktol");
  m_species->setColumnHidden(COL_ATOL, noSolver);
  m_species->setColumnHidden(COL_RTOL, noSolver || !gear);
  // Sorption type 1 uses one constant, types 2 and 3 use two, and none is shown without a mobile
  // species. For type 1 with layer-by-layer input, only COL_SORPTION1 of the four columns is
  // visible.
  const bool first = m > 0 && work.sorptionType >= 1, second = m > 0 && work.sorptionType >= 2;
  m_species->setColumnHidden(COL_SORPTION1, !first || cells);
  m_species->setColumnHidden(COL_EDIT1, !first || !cells);
  m_species->setColumnHidden(COL_SORPTION2, !second || cells);
  m_species->setColumnHidden(COL_EDIT2, !second || !cells);
  // Immobile species keep their rows for the tolerances, but their sorption cells are emptied and
  // disabled.
  for (int r = m + 1; r <= s; ++r)
    for (int c = COL_SORPTION1; c <= COL_EDIT2; ++c) {
      m_species->SetItemText(r, c, "");
      mtiSetSheetCellEnabled(m_species, r, c, false);
    }
  updateParameterGrid(model);
  m_species->Refresh();
  m_parameters->Refresh();
}

// Decides for each parameter between a typed value and an edit button, and hides a column that no
// row uses.
void CDlgRt3dChemReaction::updateParameterGrid(int model) {
  auto* varyAll = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_VARY_ALL));
  dlgEnableItem(this, IDC_DEFINE_PARAMETERS, model == kUserDefinedModel);
  // Has to return before the loop's flags are used: with no rows, allVaried would stay true and
  // anyVaried false, which would hide both columns.
  if (parameters.empty()) {
    m_parameters->setEnabled(false);
    varyAll->setEnabled(false);
    return;
  }
  m_parameters->setEnabled(true);
  varyAll->setEnabled(true);
  // The common switch has no meaning for these models, so it is cleared in the working data too
  // and OK stores it as false. setChecked does not emit clicked, so OnVaryAll does not run and the
  // parameters' own flags survive.
  if (eachParameterOnItsOwn(model)) {
    variableParameters = false;
    varyAll->setChecked(false);
    varyAll->setEnabled(false);
  }
  bool anyVaried = false, allVaried = true;
  for (int r = 1; r <= static_cast<int>(parameters.size()); ++r) {
    const EMtReactionParameter& p = parameters[static_cast<std::size_t>(r - 1)];
    const bool varied = eachParameterOnItsOwn(model) ? p.spatiallyVaried != 0 : variableParameters;
    anyVaried = anyVaried || varied;
    allVaried = allVaried && varied;
    // The value is blanked only in the grid; p.value keeps its number and reappears when the
    // parameter is no longer varied.
    m_parameters->SetItemText(r, COL_VALUE, varied ? "" : realText(p.value));
    m_parameters->SetItemText(r, COL_EDIT, varied ? "edit" : "");
    mtiSetSheetCellEnabled(m_parameters, r, COL_VALUE, !varied);
    mtiSetSheetCellEnabled(m_parameters, r, COL_EDIT, varied);
  }
  // With three parameters of which one is varied, both columns show. If none is varied the button
  // column goes, and if all are varied the value column goes.
  m_parameters->setColumnHidden(COL_VALUE, allVaried);
  m_parameters->setColumnHidden(COL_EDIT, !anyVaried);
}

// Receives the events of both grids. Row 0 holds titles and is ignored, and rows beyond the
// matching list are skipped before any indexing. The return value is 0 in every case.
int CDlgRt3dChemReaction::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (row < 1) return 0;
  if (code == GRID_BEGIN_EDIT && (grid == m_species || grid == m_parameters)) {
    // Remembers the text before editing, so that the end-edit handlers can put it back when the
    // input is rejected.
    m_editedText = static_cast<CSpreadSheetZELT*>(grid)->GetItemText(row, column);
  } else if (grid == m_species && row <= static_cast<int>(species.size())) {
    if (code == GRID_CELL_CHANGED && (column == COL_EDIT1 || column == COL_EDIT2) && row <= mobileCount()) {
      const int kind = column == COL_EDIT2                 ? kArrayNonlinearSecondSorption
                       : work.sorptionType == 2 ? kArrayFirstSorption
                                                : kArrayNonlinearFirstSorption;
      if (mfEditCellRealArray(kind, 1, row - 1, 0)) setProjectModifiedFlags(PM_TRANSPORT, 1);
    } else if (code == GRID_END_EDIT) {
      endSpeciesEdit(row, column);
    }
  } else if (grid == m_parameters && row <= static_cast<int>(parameters.size())) {
    // The cell text doubles as the row's state: updateParameterGrid writes "edit" only for varied
    // parameters, so a blank cell opens nothing. Changing that text there means changing it here.
    if (code == GRID_CELL_CHANGED && column == COL_EDIT && m_parameters->GetItemText(row, COL_EDIT) == "edit") {
      if (mfEditCellRealArray(kArrayReactionParameter, 1, row - 1, 0)) setProjectModifiedFlags(PM_TRANSPORT, 1);
    } else if (code == GRID_END_EDIT && column == COL_VALUE) {
      endParameterEdit(row);
    }
  }
  return 0;
}

// Takes over a typed tolerance or sorption constant. Text that does not start with a number, or a
// negative number, restores the previous text and leaves the data alone. sscanf ignores what
// follows the number, so "0.5abc" counts as 0.5, and the cell is rewritten to show what was
// stored.
void CDlgRt3dChemReaction::endSpeciesEdit(int row, int column) {
  double value = 0.0;
  if (std::sscanf(m_species->GetItemText(row, column).c_str(), "%lf", &value) != 1 || value < 0.0) {
    m_species->SetItemText(row, column, m_editedText);
    return;
  }
  m_species->SetItemText(row, column, realText(value));
  EMtSpecies& sp = species[static_cast<std::size_t>(row - 1)];
  const auto k = static_cast<std::size_t>(layer - 1), s = static_cast<std::size_t>(row - 1);
  if (column == COL_ATOL) sp.atol = value;
  if (column == COL_RTOL) sp.rtol = value;
  // Tolerances belong to the species and were stored above for any row. The constants are per
  // layer and only for mobile species, so both indices are checked first.
  if (layer >= 1 && layer <= layerCount() && row <= mobileCount()) {
    if (column == COL_SORPTION1) work.sorptionConst1[k][s] = value;
    if (column == COL_SORPTION2) work.sorptionConst2[k][s] = value;
  }
}

// Unlike the species values, a negative number is accepted here. Text that does not convert puts
// the old text back.
void CDlgRt3dChemReaction::endParameterEdit(int row) {
  double value = 0.0;
  if (scanDouble(m_parameters->GetItemText(row, COL_VALUE), value) != ScanResult::Converted) {
    m_parameters->SetItemText(row, COL_VALUE, m_editedText);
    return;
  }
  parameters[static_cast<std::size_t>(row - 1)].value = value;
}

// Applies the switch to every parameter's own flag as well as to the common one. The reset of the
// cell values is called immediately, not on OK.
void CDlgRt3dChemReaction::OnVaryAll() {
  variableParameters = dlgIsChecked(this, IDC_VARY_ALL);
  for (EMtReactionParameter& p : parameters) p.spatiallyVaried = variableParameters ? 1 : 0;
  mtResetCellParameterValues(variableParameters);
  UpdateControls();
}

// Runs the definition dialog in the GUI thread. On acceptance the working list is read anew from
// the project, replacing values typed here since loading. The grid is rebuilt because the number
// of rows may have changed.
void CDlgRt3dChemReaction::OnDefineParameters() {
  if (ouCallInGuiThread([] { return mtiRunDefineParametersDialog() ? 1 : 0; }) != 1) return;
  parameters = mtReactionParameters();
  FillParameterGrid();
  UpdateControls();
}

void CDlgRt3dChemReaction::OnReset() {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "This will delete all data in current package, continue?", &ok);
  if (!ok) return;
  m_initialised = false;
  LoadData();
  UpdateControls();
  m_initialised = true;
  dlgEnableItem(this, IDC_CANCEL, false);
}

// Runs the dialog and stores its working copy if it returns 1; any other result leaves these
// settings as they were. Without species it only shows a warning, as the tables have one column
// per species.
void mtRt3dChemicalReactionDialog() {
  if (mtSpecies().empty()) {
    utMessage(MSG_WARNING, "You must define species before entering data in this package.");
    return;
  }
  CDlgRt3dChemReaction dialog;
  if (dialog.DoModal() != 1) return;
  mtsimulationrec& sim = mtSimulation();
  if (!sim.rt3dReaction) return;
  rt3dchemicalrec& rec = *sim.rt3dReaction;
  const rt3dchemicalrec& work = dialog.work;
  rec.sorptionType = work.sorptionType;
  rec.solver = work.solver;
  rec.cellByCell = work.cellByCell;
  sim.variableParameters = dialog.variableParameters;
  const std::size_t m = static_cast<std::size_t>(mtGetNumMobileSpecies());
  // Copies only layers present in both records, so a difference in size cannot index past either
  // one.
  for (std::size_t k = 0; k < rec.bulkDensity.size() && k < work.bulkDensity.size(); ++k) {
    rec.bulkDensity[k] = work.bulkDensity[k];
    // A pointer to member lets one loop body store both constant tables. A stored table with fewer
    // rows than the density list is skipped for the layers it lacks.
    for (mtlayerspecies rt3dchemicalrec::*table :
         {&rt3dchemicalrec::sorptionConst1, &rt3dchemicalrec::sorptionConst2}) {
      if (k >= (rec.*table).size()) continue;
      std::vector<double>& row = (rec.*table)[k];
      // Stops at the mobile count, so the zero padding that LoadData added for immobile species
      // does not reach the record.
      for (std::size_t s = 0; s < m && s < row.size() && s < (work.*table)[k].size(); ++s) row[s] = (work.*table)[k][s];
    }
  }
  std::vector<EMtSpecies>& list = mtSpecies();
  // Only the tolerances are taken back; the other fields of the project's species stay untouched.
  for (std::size_t s = 0; s < list.size() && s < dialog.species.size(); ++s) {
    list[s].atol = dialog.species[s].atol;
    list[s].rtol = dialog.species[s].rtol;
  }
  mtReactionParameters() = dialog.parameters;
  setProjectModifiedFlags(PM_DATA, 1);
}
