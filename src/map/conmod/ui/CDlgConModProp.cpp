/*
 * Shows a conceptual model's simulator options as rows of a sheet and writes each edit straight
 * into a working copy of the model. FillGrid builds the rows for the current simulator,
 * OnCellChange finds the edited option by its row label, and UpdateRowStates greys rows by fixed
 * row number, so labels, row numbers and simulator branches in these three must change together.
 * On OK the name is checked and unneeded lists are dropped, then fcConceptModelProperties copies
 * the result over the real model and passes the former state to UpdateCoverageAtts.
 */
#include "map/conmod/ui/CDlgConModProp.h"

#include <QLabel>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/names/NameTables.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelEditors.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELT.h"

namespace {

// These are compared character for character with the stored transport model and reaction, so they
// must be spelled just as the combo items are.
constexpr const char* RT3D = "RT3D";
constexpr const char* NO_REACTION = "No reaction (tracer transport)";
constexpr const char* USER_REACTION = "User-defined Reaction";

// The template's 212 x 180 dialog units at about 1.5 pixels each.
constexpr int WIDTH = 318, HEIGHT = 270;

std::vector<std::string> listOf(const auto& names) { return {std::begin(names), std::end(names)}; }

// Gives 0 for a null cell and for a cell that is not a checkbox, so OnCellChange can call it on
// combo and button rows too.
int checkOf(const CGridCell* cell) {
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(cell);
  return box ? box->GetData() : 0;
}

}  // namespace

CDlgConModProp::CDlgConModProp(const EConModKVX& model, QWidget* parent)
    : CDialogZELT(IDD_CONMOD_PROP, parent),
      m_name(new CEditZELT(IDC_CONMOD_NAME, this)),
      m_type(new CComboBoxZELT(IDC_CONMOD_TYPE, this)),
      m_grid(new CSpreadSheetZELT(this)),
      m_help(new CButtonZELT("Help...", IDC_KIT_HELP, this)),
      m_ok(new CButtonZELT("OK", IDC_KIT_OK, this)),
      m_cancel(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this)),
      m_model(model),
      m_openingName(model.GetName()) {
  setWindowTitle("Conceptual Model Properties");
  m_nFlags |= 0x1;
  setKitControlId(m_grid, IDC_CONMOD_GRID);
  resize(WIDTH, HEIGHT);
  (new QLabel("Name:", this))->setGeometry(10, 13, 48, 18);
  m_name->setGeometry(58, 10, 250, 20);
  (new QLabel("Type:", this))->setGeometry(10, 40, 48, 18);
  m_type->setGeometry(58, 37, 170, 22);
  m_grid->setGeometry(10, 67, 298, 162);
  m_help->setGeometry(10, 238, 75, 24);
  m_ok->setGeometry(151, 238, 75, 24);
  m_cancel->setGeometry(233, 238, 75, 24);
  m_ok->setDefault(true);
  // Qt emits activated and textEdited for user input only, so selecting the stored type in
  // OnInitDialog does not run OnTypeChange and rebuild the sheet early.
  QObject::connect(m_type, &QComboBox::activated, this, [this] { OnTypeChange(); });
  QObject::connect(m_name, &QLineEdit::textEdited, this, [this] { OnNameChange(); });
}

bool CDlgConModProp::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_type->clear();
  int selected = 1;
  for (int i = 0; i < static_cast<int>(gModelTypeNames.size()); ++i) {
    m_type->AddString(gModelTypeNames[i]);
    if (m_model.m_model == gModelTypeNames[i]) selected = i;
  }
  m_type->setCurrentIndex(selected);
  m_name->SetText(QString::fromStdString(m_model.GetName()));
  // The rows have to exist before their states are set, because SetRowEditable ignores a row past
  // the end of the sheet.
  FillGrid();
  UpdateRowStates();
  return true;
}

// OK and Cancel follow the lower right corner, Help follows the lower edge, and the sheet takes up
// all the growth. The name and type controls stay where they are.
void CDlgConModProp::OnResize(int dx, int dy) {
  MoveControl(m_ok, dx, dy, 0, 0);
  MoveControl(m_cancel, dx, dy, 0, 0);
  MoveControl(m_help, 0, dy, 0, 0);
  MoveControl(m_grid, 0, 0, dx, dy);
  update();
}

// ------------------------------------------------------------------------------------------------
// The option rows

void CDlgConModProp::AddComboRow(int row, const char* label, const std::vector<std::string>& options,
                                 const std::string& value) {
  m_grid->SetItemText(row, 0, label);
  SpreadSheetCellKind kind;
  kind.column = 1;
  kind.kind = SHEET_COMBO;
  kind.options = options;
  m_grid->SetCellKind(row, 1, kind);
  // A stored value outside the offered items still shows as it is.
  m_grid->SetItemText(row, 1, value);
}

void CDlgConModProp::AddCheckRow(int row, const char* label, unsigned char value, const char* caption) {
  m_grid->SetItemText(row, 0, label);
  SpreadSheetCellKind kind;
  kind.column = 1;
  kind.kind = SHEET_CHECKBOX;
  kind.label = caption;
  kind.checked = value != 0;
  m_grid->SetCellKind(row, 1, kind);
  // The cast finds a box only once SetCellKind has given the cell its checkbox kind, so this comes
  // last. Any nonzero value is stored as 1.
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(row, 1))) box->SetData(value ? 1 : 0);
}

void CDlgConModProp::AddButtonRow(int row, const char* label, const char* caption) {
  m_grid->SetItemText(row, 0, label);
  SpreadSheetCellKind kind;
  kind.column = 1;
  kind.kind = SHEET_BUTTON;
  kind.label = caption;
  m_grid->SetCellKind(row, 1, kind);
}

void CDlgConModProp::FillGrid() {
  // Shrinking to the title row first drops the option rows of the previous simulator. A simulator
  // without a branch below is left with no option rows.
  m_grid->SetRowCount(1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetColumnCount(2);
  const std::string& model = m_model.m_model;
  if (model == "MODFLOW") {
    // Seven rows are the title row and six options. The numbers 1 to 6 are the ones
    // UpdateRowStates uses for MODFLOW.
    m_grid->SetRowCount(7);
    AddComboRow(1, "Flow package", listOf(gFlowPackageNames), m_model.m_flowPackage);
    AddCheckRow(2, "Transport", m_model.m_transport3d);
    AddComboRow(3, "Transport model", listOf(gTransportModelNames), m_model.m_transportModel);
    std::vector<std::string> reactions = fcReactionNames();
    // Without any reaction names to offer, the stored reaction becomes the only choice, so the
    // combo still has an item that matches the model.
    if (reactions.empty()) reactions = {m_model.m_reaction};
    AddComboRow(4, "RT3D reaction", reactions, m_model.m_reaction);
    AddButtonRow(5, "Species", "Define species...");
    AddButtonRow(6, "Parameters", "Define parameters...");
  } else if (model == "WASH123D") {
    m_grid->SetRowCount(6);
    AddCheckRow(1, "3D subsurface flow", m_model.m_flow3d);
    AddCheckRow(2, "3D subsurface transport", m_model.m_transport3d);
    AddCheckRow(3, "2D overland flow", m_model.m_flow2d);
    AddCheckRow(4, "1D flow", m_model.m_flow1d);
    AddButtonRow(5, "Chemicals", "Define chemicals...");
  } else if (model == "FEMWATER") {
    m_grid->SetRowCount(3);
    AddCheckRow(1, "Flow", m_model.m_flow3d, "   ");
    AddCheckRow(2, "Transport", m_model.m_transport3d);
  } else if (model == "ART3D") {
    m_grid->SetRowCount(2);
    AddButtonRow(1, "Species", "Define species...");
  }
  for (int r = 1; r < m_grid->GetRowCount(); ++r)
    m_grid->SetItemState(r, 0, m_grid->GetItemState(r, 0) | CELL_READONLY);
  m_grid->SetFixedColumnCount(1);
  m_grid->resizeColumnToContents(0);
  m_grid->resizeColumnToContents(1);
  m_grid->Refresh();
}

// Sets or clears the disabled and read-only bits of the value cell together and leaves its other
// state bits alone.
void CDlgConModProp::SetRowEditable(int row, bool editable) {
  if (row >= m_grid->GetRowCount()) return;
  const unsigned state = m_grid->GetItemState(row, 1);
  m_grid->SetItemState(row, 1,
                       editable ? state & ~(CELL_DISABLED | CELL_READONLY) : state | CELL_DISABLED | CELL_READONLY);
}

void CDlgConModProp::UpdateRowStates() {
  const std::string& model = m_model.m_model;
  // A button whose editor no simulator interface installed stays greyed.
  const auto has = [](ConModEditor editor) { return fcHasConModEditor(editor); };
  if (model == "MODFLOW") {
    SetRowEditable(1, true);
    SetRowEditable(2, true);
    const bool transport = m_model.m_transport3d != 0;
    const bool rt3d = m_model.m_transportModel == RT3D;
    const bool noReaction = m_model.m_reaction == NO_REACTION, userReaction = m_model.m_reaction == USER_REACTION;
    SetRowEditable(3, transport);
    SetRowEditable(4, transport && rt3d);
    // Species can be edited with any transport model but RT3D, or with RT3D when the reaction is
    // the tracer or the user-defined one. With transport on, RT3D and the tracer reaction, this
    // row is open and the parameters row below it is greyed; the user-defined reaction opens both.
    SetRowEditable(5, has(CONMOD_EDIT_SPECIES) && transport && (!rt3d || noReaction || userReaction));
    SetRowEditable(6, has(CONMOD_EDIT_PARAMETERS) && transport && rt3d && userReaction);
  } else if (model == "WASH123D") {
    for (int r = 1; r <= 4; ++r) SetRowEditable(r, true);
    SetRowEditable(5, has(CONMOD_EDIT_CHEMICALS) && m_model.m_transport3d != 0);
  } else if (model == "ART3D") {
    SetRowEditable(1, has(CONMOD_EDIT_ART3D_SPECIES));
  }
  m_grid->Refresh();
}

bool CDlgConModProp::OnCellChange(int row, int column) {
  if (column != 1 || row < 1 || row >= m_grid->GetRowCount()) return false;
  // The label selects the option because a row number means different things per simulator: row 1
  // is "Flow package" for MODFLOW but "Species" for ART3D. Renaming a label in FillGrid without
  // changing it here would silently drop the edit.
  const std::string label = m_grid->GetItemText(row, 0);
  const std::string text = m_grid->GetItemText(row, 1);
  const auto check = static_cast<unsigned char>(checkOf(m_grid->GetCell(row, 1)));
  const std::string& model = m_model.m_model;
  if (model == "MODFLOW") {
    if (label == "Flow package") m_model.m_flowPackage = text;
    if (label == "Transport") m_model.m_transport3d = check;
    if (label == "Transport model") m_model.m_transportModel = text;
    // The sheet can report the same text again, at the end of an edit for instance. Comparing
    // first keeps fcApplyReaction from running when the reaction has not changed.
    if (label == "RT3D reaction" && text != m_model.m_reaction) {
      m_model.m_reaction = text;
      fcApplyReaction(m_model);
    }
    // A press on a button cell also arrives as a cell change. The editor is handed the working
    // copy, so cancelling this dialog drops what it changed there.
    if (label == "Species") fcRunConModEditor(CONMOD_EDIT_SPECIES, m_model);
    if (label == "Parameters") fcRunConModEditor(CONMOD_EDIT_PARAMETERS, m_model);
    // The options that UpdateRowStates reads for MODFLOW; the flow package is not among them.
    return label == "Transport" || label == "Transport model" || label == "RT3D reaction";
  }
  if (model == "WASH123D") {
    if (label == "3D subsurface flow") m_model.m_flow3d = check;
    if (label == "3D subsurface transport") m_model.m_transport3d = check;
    if (label == "2D overland flow") m_model.m_flow2d = check;
    if (label == "1D flow") m_model.m_flow1d = check;
    if (label == "Chemicals") fcRunConModEditor(CONMOD_EDIT_CHEMICALS, m_model);
    return label == "3D subsurface flow" || label == "3D subsurface transport";
  }
  if (model == "FEMWATER") {
    if (label == "Flow") m_model.m_flow3d = check;
    if (label == "Transport") m_model.m_transport3d = check;
  }
  if (model == "ART3D" && label == "Species") fcRunConModEditor(CONMOD_EDIT_ART3D_SPECIES, m_model);
  return false;
}

int CDlgConModProp::OnGridNotify(QWidget*, int code, int row, int column) {
  // The column test comes before the call, so edits in the label column never reach the model. The
  // row states are refreshed only when OnCellChange reports that they may differ.
  if ((code == GRID_END_EDIT || code == GRID_CELL_CHANGED) && column == 1 && OnCellChange(row, column))
    UpdateRowStates();
  return 0;
}

// ------------------------------------------------------------------------------------------------
// Name, type and OK

void CDlgConModProp::OnTypeChange() {
  // The new name must be in the model before the sheet is rebuilt, since FillGrid and
  // UpdateRowStates both branch on it. The other simulators' options stay in the working copy, so
  // switching back shows them again.
  m_model.m_model = m_type->currentText().toStdString();
  FillGrid();
  UpdateRowStates();
}

void CDlgConModProp::OnNameChange() {
  std::string text = m_name->text().toStdString();
  // The helper strips the text in place and its zero result means there was nothing to strip, so
  // the edit field is rewritten only after a real change.
  if (ptRemoveInvalidNameChars(text) == 0) return;
  ptWarnInvalidCharacter();
  m_name->SetText(QString::fromStdString(text));
  m_name->setFocus();
}

void CDlgConModProp::PruneUnusedLists() {
  if (m_model.m_model == "MODFLOW") {
    m_model.m_art3dSpecies.clear();
    m_model.m_chemicals.clear();
    // Without transport neither list is kept. With transport the species stay for every transport
    // model, but the parameters stay only for RT3D.
    if (!m_model.m_transport3d) {
      m_model.m_species.clear();
      m_model.m_parameters.clear();
    } else if (m_model.m_transportModel != RT3D) {
      m_model.m_parameters.clear();
    }
    return;
  }
  m_model.m_species.clear();
  m_model.m_parameters.clear();
  if (m_model.m_model == "WASH123D") m_model.m_art3dSpecies.clear();
  if (m_model.m_model == "ART3D") m_model.m_chemicals.clear();
}

// Compares exact names over all conceptual models in the map tree. That includes the entry being
// edited, which keeps its opening name while the dialog is open, so OnOK asks only when the name
// differs from that one.
bool CDlgConModProp::NameTakenByAnotherModel(const std::string& name) const {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, items);
  for (const ETreeItem* item : items) {
    const auto* entry = dynamic_cast<const ETreeItemConMod*>(item);
    if (entry && entry->GetModel() && entry->GetModel()->GetName() == name) return true;
  }
  return false;
}

void CDlgConModProp::OnOK() {
  const std::string name = m_name->text().toStdString();
  if (name.empty()) {
    utMessage(MSG_WARNING, "You must give the Conceptual Model a name");
    m_name->setFocus();
    return;
  }
  PruneUnusedLists();
  if (name != m_openingName && NameTakenByAnotherModel(name)) {
    utMessage(MSG_WARNING, "A conceptual model with the name \"" + name +
                               "\" already exists. You must rename your conceptual model.");
    return;
  }
  m_model.SetName(name);
  CDialogZELT::OnOK();
}

bool fcConceptModelProperties(ETreeItemConMod* item) {
  if (!item || !item->GetModel()) return false;
  CDlgConModProp dialog(*item->GetModel());
  if (dialog.DoModal() != 1) return false;
  // The old state has to be saved before the assignment below overwrites it, because
  // UpdateCoverageAtts takes both the updated model and the former one.
  const EConModKVX before = *item->GetModel();
  *item->GetModel() = dialog.WorkingCopy();
  item->GetModel()->UpdateCoverageAtts(item, before);
  return true;
}
