/*
 * Edits working copies of the sets and conditions, which the command writes back only when DoModal
 * returns 1. The list row picks the condition; selected() turns it into a pointer into bcs, and
 * the handlers store each change through that pointer at once. Showing a condition or a new type
 * runs UpdateValueControls, which enables the rows the type uses, and then ShowType, which fills
 * them and highlights the set on the mesh. m_kind tells OnSelchangeSet which of the three set
 * lists the chosen index belongs to.
 */
#include "models/adh/ui/CDlgADHBoundaryConditions.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "models/adh/AdhSets.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/draw/Primitives2D.h"

namespace {

struct TypeEntry {
  int type;
  const char* name;
};
// The position in these tables is the entry in the type list, while the number is what the
// condition stores. The two differ: in the groundwater list entry 0 is type 12 and entry 3 is type
// 14. Types 2, 8 and 9 occur in both lists under the same number.
const TypeEntry kNavierStokesTypes[] = {
    {0, "Dirichlet velocity"},     {1, "Dirichlet pressure"},     {2, "Dirichlet concentration"},
    {3, "Dirichlet external"},     {4, "Dirichlet displacement"}, {5, "Dirichlet free_surface"},
    {6, "Natural pressure"},       {7, "Natural velocity"},       {8, "Natural concentration"},
    {9, "Outflow transport"},      {10, "Outflow external"},      {11, "Outflow"}};
const TypeEntry kGroundwaterTypes[] = {{12, "Dirichlet head"},          {2, "Dirichlet concentration"},
                                       {13, "Dirichlet overland head"}, {14, "Natural flux"},
                                       {8, "Natural concentration"},    {15, "Natural Tail water elevation"},
                                       {9, "Outflow transport"}};

// The value rows of a type: the first series row's label and the y label of its series (none for a
// type without series), and whether the constituent and roughness rows take part.
struct ValueRows {
  const char* label;
  const char* yLabel;
  bool constituent;
  bool roughness;
};
// A null label means that no series row is enabled, and a null yLabel that no series is loaded
// into the button. Type 9, for example, uses the constituent rows alone.
ValueRows valueRows(int type) {
  switch (type) {
    case 1:
    case 5: return {"Pressure:", "Pressure", false, false};
    case 2: return {"Concentration:", "Concentration", true, false};
    case 4: return {"Displacement:", "Displacement", false, false};
    case 6:
    case 12: return {"Velocity X:", "Velocity X", false, false};
    case 7: return {"Normal Velocity", "Normal Velocity", false, true};
    case 8: return {"Flux:", "Flux", true, false};
    case 9: return {nullptr, nullptr, true, false};
    case 13: return {"Head:", "Head", false, false};
    case 14: return {"Flux:", "Flux", false, false};
    case 15: return {" Tailwater Elevation:", "Tailwater Elevation", false, false};
    default: return {nullptr, nullptr, false, false};  // 0 has three rows of its own; 3, 10, 11 none
  }
}

constexpr const char* kVelocityRowLabels[] = {"Velociy X:", "Velociy Y:", "Velociy Z:"};
constexpr const char* kVelocityYLabels[] = {"Velocity X", "Velocity Y", "Velocity Z"};
constexpr int kSeriesLabelIds[] = {IDC_ADH_BC_SERIES1_LABEL, IDC_ADH_BC_SERIES2_LABEL, IDC_ADH_BC_SERIES3_LABEL};
// Indexed by row 0 to 2, in step with kSeriesLabelIds and m_series. The ids do not rise with the
// row (row 1 is 3168, row 2 is 3167), so an id must be looked up here and not computed from the
// first.
constexpr int kSeriesIds[] = {IDC_ADH_BC_SERIES1, IDC_ADH_BC_SERIES2, IDC_ADH_BC_SERIES3};

const char* const kNavierStokesNoSets =
    "You must create a node or face set before creating a boundary condition with the Navier Stokes physics "
    "component selected.";

QLabel* label(const char* text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  setKitControlId(l, id);
  return l;
}

}  // namespace

// The lists are copied out of the simulation, so nothing done in the dialog reaches it before the
// command stores the result. The physics component is copied too and fixes the type list for as
// long as the dialog lives.
CDlgADHBoundaryConditions::CDlgADHBoundaryConditions(const adhsimrec& sim, QWidget* parent)
    : CDialogZELT(IDD_ADH_BOUNDARY_CONDITIONS, parent),
      nodeSets(sim.nodeSets),
      faceSets(sim.faceSets),
      edgeSets(sim.edgeSets),
      bcs(sim.bcs),
      m_groundwater(sim.groundwater),
      m_bcList(new CListBoxZELT(IDC_ADH_BC_LIST, this)),
      m_name(new CEditZELT(IDC_ADH_BC_NAME, this)),
      m_delete(new CButtonZELT("Delete", IDC_ADH_BC_DELETE, this)),
      m_type(new CComboBoxZELT(IDC_ADH_BC_TYPE, this)),
      m_setLabel(label("Node Set:", IDC_ADH_BC_SET_LABEL, this)),
      m_set(new CComboBoxZELT(IDC_ADH_BC_SET, this)),
      m_roughness(new CEditZELTFloat(IDC_ADH_BC_ROUGHNESS, this)),
      m_series{new CButtonXYSeries(IDC_ADH_BC_SERIES1, this), new CButtonXYSeries(IDC_ADH_BC_SERIES2, this),
               new CButtonXYSeries(IDC_ADH_BC_SERIES3, this)} {
  setWindowTitle("Boundary Conditions");
  auto* newButton = new CButtonZELT("New", IDC_ADH_BC_NEW, this);
  auto* conditions = new QGridLayout;
  conditions->addWidget(label("Boundary Conditions:", 3, this), 0, 0, 1, 2);
  conditions->addWidget(m_bcList, 1, 0, 1, 2);
  conditions->addWidget(label("Name:", 5, this), 2, 0);
  conditions->addWidget(m_name, 2, 1);
  conditions->addWidget(newButton, 3, 0);
  conditions->addWidget(m_delete, 3, 1);
  auto* values = new QGridLayout;
  values->addWidget(label("Type:", 9, this), 0, 0);
  values->addWidget(m_type, 0, 1);
  values->addWidget(m_setLabel, 1, 0);
  values->addWidget(m_set, 1, 1);
  values->addWidget(label("Constituent:", IDC_ADH_BC_CONSTITUENT_LABEL, this), 2, 0);
  values->addWidget(label("1", IDC_ADH_BC_CONSTITUENT, this), 2, 1);
  values->addWidget(label("Roughness:", IDC_ADH_BC_ROUGHNESS_LABEL, this), 3, 0);
  values->addWidget(m_roughness, 3, 1);
  const char* const seriesLabels[] = {"Velocity X:", "Velocity Y:", "Velocity Z:"};
  void (CDlgADHBoundaryConditions::*const seriesHandlers[])() = {&CDlgADHBoundaryConditions::OnSeriesX,
                                                                 &CDlgADHBoundaryConditions::OnSeriesY,
                                                                 &CDlgADHBoundaryConditions::OnSeriesZ};
  for (int r = 0; r < 3; ++r) {
    values->addWidget(label(seriesLabels[r], kSeriesLabelIds[r], this), 4 + r, 0);
    values->addWidget(m_series[r], 4 + r, 1);
    // The button runs the editor first (its own handler); the condition takes what it holds then.
    connect(m_series[r], &QAbstractButton::clicked, this, seriesHandlers[r]);
  }
  auto* columns = new QHBoxLayout;
  columns->addLayout(conditions);
  columns->addLayout(values);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(kitHelpOkCancelRow(this));
  // This signal also fires when code changes the row, which is why fillBcList blocks it while it
  // rebuilds the list.
  connect(m_bcList, &QListWidget::currentRowChanged, this, [this](int) { OnSelchangeBcList(); });
  // The activated signal comes only from a choice by the user. The setCurrentIndex calls in
  // ShowType and fillSetList therefore do not run these handlers and do not alter the condition.
  connect(m_type, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSelchangeType(); });
  connect(m_set, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSelchangeSet(); });
  connect(newButton, &QAbstractButton::clicked, this, [this] { OnNew(); });
  connect(m_delete, &QAbstractButton::clicked, this, [this] { OnDelete(); });
  connect(m_name, &QLineEdit::editingFinished, this, [this] { OnKillfocusName(); });
  // textEdited, unlike textChanged, is not sent for setText or clear, so filling or emptying the
  // field from code leaves the stored roughness as it is.
  connect(m_roughness, &QLineEdit::textEdited, this, [this] { OnChangeRoughness(); });
}

int CDlgADHBoundaryConditions::TypeAtEntry(int entry) const {
  if (m_groundwater)
    return entry >= 0 && entry < static_cast<int>(std::size(kGroundwaterTypes)) ? kGroundwaterTypes[entry].type : -1;
  return entry >= 0 && entry < static_cast<int>(std::size(kNavierStokesTypes)) ? kNavierStokesTypes[entry].type : -1;
}

// The same type can sit at different entries: type 8 is entry 8 for Navier Stokes and entry 4 for
// groundwater. Type 12 gives -1 for Navier Stokes.
int CDlgADHBoundaryConditions::EntryOfType(int type) const {
  // TypeAtEntry returns -1 past the end of the table, and real types start at 0, so a negative
  // type ends the scan.
  for (int entry = 0; TypeAtEntry(entry) >= 0; ++entry)
    if (TypeAtEntry(entry) == type) return entry;
  return -1;
}

// The pointer goes straight into bcs and is good only until a condition is added or erased. It is
// null when no row is selected, and every caller has to check for that.
adhbcrec* CDlgADHBoundaryConditions::selected() {
  const int row = m_bcList->currentRow();
  return row >= 0 && row < static_cast<int>(bcs.size()) ? &bcs[row] : nullptr;
}

int CDlgADHBoundaryConditions::setCount(adhsetkind kind) const {
  switch (kind) {
    case AD_NODE_SET: return static_cast<int>(nodeSets.size());
    case AD_FACE_SET: return static_cast<int>(faceSets.size());
    default: return static_cast<int>(edgeSets.size());
  }
}

int CDlgADHBoundaryConditions::setId(adhsetkind kind, int index) const {
  // 0 stands for "no set" in a condition's id fields, so an index outside the list yields a
  // condition tied to nothing.
  if (index < 0 || index >= setCount(kind)) return 0;
  switch (kind) {
    case AD_NODE_SET: return nodeSets[index].id;
    case AD_FACE_SET: return faceSets[index].id;
    default: return edgeSets[index].id;
  }
}

// Unlike setId, this does not check the index; the caller must keep it below setCount(kind).
std::string CDlgADHBoundaryConditions::setName(adhsetkind kind, int index) const {
  switch (kind) {
    case AD_NODE_SET: return nodeSets[index].name;
    case AD_FACE_SET: return faceSets[index].name;
    default: return edgeSets[index].name;
  }
}

int CDlgADHBoundaryConditions::setIndexOfId(adhsetkind kind, int id) const {
  for (int i = 0; i < setCount(kind); ++i)
    if (setId(kind, i) == id) return i;
  return -1;
}

void CDlgADHBoundaryConditions::fillSetList(adhsetkind kind) {
  m_set->clear();
  for (int i = 0; i < setCount(kind); ++i) m_set->AddString(QString::fromStdString(setName(kind, i)));
  m_set->setCurrentIndex(m_set->count() > 0 ? 0 : -1);
}

// Rebuilds the list without running OnSelchangeBcList, so a caller that wants the selected
// condition shown must call that itself.
void CDlgADHBoundaryConditions::fillBcList(int select) {
  const QSignalBlocker quiet(m_bcList);
  m_bcList->clear();
  for (const adhbcrec& bc : bcs) m_bcList->addItem(QString::fromStdString(bc.name));
  // A row past the end becomes -1, which selects nothing; a caller passes -1 for the same effect.
  m_bcList->setCurrentRow(select < m_bcList->count() ? select : -1);
}

bool CDlgADHBoundaryConditions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  fillBcList(bcs.empty() ? -1 : 0);
  for (int entry = 0; TypeAtEntry(entry) >= 0; ++entry)
    m_type->AddString((m_groundwater ? kGroundwaterTypes : kNavierStokesTypes)[entry].name);
  m_type->setCurrentIndex(0);
  // The first kind that has a set wins, in the order node, face, edge. With no sets at all it ends
  // up as edge.
  m_kind = !nodeSets.empty() ? AD_NODE_SET : !faceSets.empty() ? AD_FACE_SET : AD_EDGE_SET;
  fillSetList(m_kind);
  if (nodeSets.empty() && faceSets.empty() && edgeSets.empty())
    utMessage(MSG_WARNING, m_groundwater ? "You must create a node, face, or edge set before creating a boundary"
                                           "condition with the 3D Groundwater Analysis Option selected"
                                         : kNavierStokesNoSets);
  // With no condition to take a type from, one is chosen to match the kind of set found: 0 for
  // nodes, 6 for faces, 15 for edges. ShowType then labels the set list and highlights its first
  // set; the series buttons stay untouched because there is no condition to read.
  if (bcs.empty()) ShowType(m_kind == AD_NODE_SET ? 0 : m_kind == AD_FACE_SET ? 6 : 15);
  dlgSetItemText(this, IDC_ADH_BC_CONSTITUENT, "1");
  UpdateValueControls();
  // fillBcList selected the first row with signals blocked, so its condition has to be shown by
  // this call.
  if (!bcs.empty()) OnSelchangeBcList();
  return result;
}

void CDlgADHBoundaryConditions::OnSelchangeBcList() {
  const adhbcrec* bc = selected();
  if (!bc) return;
  {
    const QSignalBlocker quiet(m_name);
    m_name->setText(QString::fromStdString(bc->name));
  }
  const int entry = EntryOfType(bc->type);
  // The type list must be set before UpdateValueControls runs, because that method reads the type
  // from the list and not from the condition.
  if (entry >= 0) m_type->setCurrentIndex(entry);
  // At most one of the three ids is nonzero after assignSet, so the nonzero one tells which kind
  // of set the condition uses.
  if (bc->nodeSetId != 0)
    fillSetList(AD_NODE_SET);
  else if (bc->faceSetId != 0)
    fillSetList(AD_FACE_SET);
  else if (bc->edgeSetId != 0)
    fillSetList(AD_EDGE_SET);
  drFlush();
  // This has to come before ShowType: it clears the roughness field, which ShowType then fills for
  // type 7. In the other order the value would vanish from the dialog.
  UpdateValueControls();
  ShowType(bc->type);
}

void CDlgADHBoundaryConditions::removeHighlight() {
  if (!nodeSets.empty()) adClearNodeSelection();
  if (!faceSets.empty()) adClearFaceSelection();
  // An edge set is taken off with the same draw call that highlight uses, made while it is still
  // the current one. Resetting the current set to -1 afterwards keeps a second call from drawing
  // it again.
  if (!edgeSets.empty() && adCurrentEdgeSet() >= 0) {
    adDrawEdgeSetHighlight(adCurrentEdgeSet());
    adSetCurrentEdgeSet(-1);
  }
}

void CDlgADHBoundaryConditions::highlight(adhsetkind kind, int index) {
  // An empty set list has the current index -1, which ends here without a highlight.
  if (index < 0 || index >= setCount(kind)) return;
  switch (kind) {
    case AD_NODE_SET: adSelectNodeSet(nodeSets[index]); break;
    case AD_FACE_SET: adSelectFaceSet(faceSets[index]); break;
    default:
      // The index is recorded as current so that removeHighlight can later find the edge set that
      // was drawn.
      adSetCurrentEdgeSet(index);
      adDrawEdgeSetHighlight(index);
      break;
  }
}

// Brings the set list, its label, the mesh highlight and the value fields in line with a type. It
// reads the selected condition but does not change it, and it also works when none is selected.
void CDlgADHBoundaryConditions::ShowType(int type) {
  m_delete->setEnabled(true);
  // The old highlight must go before the new one is made; later on, this call would clear the new
  // selection as well.
  removeHighlight();
  const adhsetkind kind = adiGetSetKind(type);
  // The list holds the sets of the kind the type needs, so that a set picked there is of that kind.
  if (kind != m_kind || m_set->count() != setCount(kind)) fillSetList(kind);
  m_kind = kind;
  m_setLabel->setText(kind == AD_NODE_SET ? "Node Set:" : kind == AD_FACE_SET ? "Face Set:" : "Set:");
  adhbcrec* bc = selected();
  // The condition's own set, found by its id: a match by name could show another set whose name
  // begins the same or repeats it. A set id that names no set shows the first.
  int entry = 0;
  if (bc) {
    const int id = kind == AD_NODE_SET ? bc->nodeSetId : kind == AD_FACE_SET ? bc->faceSetId : bc->edgeSetId;
    // With set ids 3 and 7, for example, id 7 gives entry 1, while id 5 is not found and the -1 is
    // raised to entry 0.
    entry = std::max(setIndexOfId(kind, id), 0);
  }
  m_set->setCurrentIndex(m_set->count() > 0 ? entry : -1);
  highlight(kind, m_set->currentIndex());
  if (bc) {
    // Type 0 drives three velocity components from series1 to series3. Any other type that has a
    // series uses series1 and the first button alone.
    if (type == 0) {
      const int series[] = {bc->series1, bc->series2, bc->series3};
      for (int r = 0; r < 3; ++r)
        m_series[r]->SetSeries(series[r], "Time", kVelocityYLabels[r], kAdhSeriesList, 0, -1, nullptr, nullptr);
    } else if (const char* yLabel = valueRows(type).yLabel) {
      m_series[0]->SetSeries(bc->series1, "Time", yLabel, kAdhSeriesList, 0, -1, nullptr, nullptr);
    }
  }
  // Without a condition the field shows 0.002, which is only displayed and not stored. A stored
  // value is printed with six decimals, so 0.002 appears as 0.002000; the rounding does not reach
  // the condition, because setText does not run OnChangeRoughness.
  if (type == 7) m_roughness->setText(bcs.empty() || !bc ? "0.002" : QString::asprintf("%f", bc->roughness));
  if (type == 8) dlgSetItemText(this, IDC_ADH_BC_CONSTITUENT, "1");
  drFlush();
}

// Switches every value row off and then on again as the type chosen in the list requires, so
// nothing stays enabled from the type before. The contents, apart from the cleared roughness and
// the row labels, are left to ShowType.
void CDlgADHBoundaryConditions::UpdateValueControls() {
  const int type = TypeAtEntry(m_type->currentIndex());
  m_roughness->clear();
  for (int id : {IDC_ADH_BC_CONSTITUENT_LABEL, IDC_ADH_BC_CONSTITUENT, IDC_ADH_BC_ROUGHNESS_LABEL,
                 IDC_ADH_BC_ROUGHNESS, IDC_ADH_BC_SERIES1_LABEL, IDC_ADH_BC_SERIES1, IDC_ADH_BC_SERIES2_LABEL,
                 IDC_ADH_BC_SERIES2, IDC_ADH_BC_SERIES3_LABEL, IDC_ADH_BC_SERIES3})
    dlgEnableItem(this, id, false);
  if (type == 0) {
    for (int r = 0; r < 3; ++r) {
      dlgEnableItem(this, kSeriesLabelIds[r], true);
      dlgEnableItem(this, kSeriesIds[r], true);
      dlgSetItemText(this, kSeriesLabelIds[r], kVelocityRowLabels[r]);
    }
    return;
  }
  // Type 7, for example, enables the first series row under the label "Normal Velocity" and the
  // roughness row, while type 3 leaves everything off.
  const ValueRows rows = valueRows(type);
  if (rows.label) {
    dlgEnableItem(this, IDC_ADH_BC_SERIES1_LABEL, true);
    dlgEnableItem(this, IDC_ADH_BC_SERIES1, true);
    dlgSetItemText(this, IDC_ADH_BC_SERIES1_LABEL, rows.label);
  }
  if (rows.constituent)
    for (int id : {IDC_ADH_BC_CONSTITUENT_LABEL, IDC_ADH_BC_CONSTITUENT}) dlgEnableItem(this, id, true);
  if (rows.roughness)
    for (int id : {IDC_ADH_BC_ROUGHNESS_LABEL, IDC_ADH_BC_ROUGHNESS}) dlgEnableItem(this, id, true);
}

// Keeps the rule that a condition refers to one set at most: the id goes into the field of its
// kind and the other two become 0. A face set with id 5 gives node 0, face 5, edge 0.
void CDlgADHBoundaryConditions::assignSet(adhbcrec& bc, adhsetkind kind, int index) {
  const int id = setId(kind, index);
  bc.nodeSetId = kind == AD_NODE_SET ? id : 0;
  bc.faceSetId = kind == AD_FACE_SET ? id : 0;
  bc.edgeSetId = kind == AD_EDGE_SET ? id : 0;
}

void CDlgADHBoundaryConditions::OnSelchangeType() {
  const int type = TypeAtEntry(m_type->currentIndex());
  if (type < 0) return;
  const adhsetkind kind = adiGetSetKind(type);
  adhbcrec* bc = selected();
  // Checked before anything is stored, so a type without a usable set leaves the condition
  // unchanged.
  if (setCount(kind) == 0) {
    utMessage(MSG_WARNING, kind == AD_NODE_SET   ? "You must create a node set before creating this type of "
                                                   "boundary condition."
                           : kind == AD_FACE_SET ? "You must create a face set before creating this type of"
                                                   "boundary condition."
                                                 : "You must create a edge set before creating this type of"
                                                   "boundary condition.");
    // The user's choice is already visible in the list, so it is put back to the condition's own
    // type, or to entry 0 when there is no condition or the list lacks its type.
    const int back = bc ? EntryOfType(bc->type) : 0;
    m_type->setCurrentIndex(back >= 0 ? back : 0);
    return;
  }
  if (bc) {
    bc->type = type;
    // The condition moves to the first set of the kind its new type needs, even if the old type
    // used the same kind. Type and set are changed together so that they agree.
    assignSet(*bc, kind, 0);
    fillSetList(kind);
    m_kind = kind;
  }
  UpdateValueControls();
  ShowType(type);
}

void CDlgADHBoundaryConditions::OnSelchangeSet() {
  const int index = m_set->currentIndex();
  // m_kind decides which id field receives the set, so it must match the sets now in the list.
  if (adhbcrec* bc = selected()) assignSet(*bc, m_kind, index);
  removeHighlight();
  highlight(m_kind, index);
  drFlush();
}

void CDlgADHBoundaryConditions::OnNew() {
  const bool nodes = !nodeSets.empty(), faces = !faceSets.empty(), edges = !edgeSets.empty();
  // Edge sets count for groundwater only; with Navier Stokes, a node or face set is required.
  if (m_groundwater ? !(nodes || faces || edges) : !(nodes || faces)) {
    utMessage(MSG_WARNING, m_groundwater ? "You must create a node, face, or edge set before creating"
                                           "a boundary condition with the 3D Groundwater physics component selected."
                                         : kNavierStokesNoSets);
    return;
  }
  adhbcrec bc;
  // Node sets are preferred, then face sets, then edge sets. The starting type below follows this
  // kind: a groundwater simulation that has only face sets begins with type 14.
  const adhsetkind kind = nodes ? AD_NODE_SET : faces ? AD_FACE_SET : AD_EDGE_SET;
  if (m_groundwater)
    bc.type = kind == AD_NODE_SET ? 12 : kind == AD_FACE_SET ? 14 : 15;
  else
    bc.type = kind == AD_NODE_SET ? 0 : 6;
  assignSet(bc, kind, 0);
  bcs.push_back(bc);
  // The new condition is the last one: with three present it becomes the fourth and gets row 3.
  // Adding it may move the vector's storage, so any pointer from an earlier selected() is no
  // longer valid.
  fillBcList(static_cast<int>(bcs.size()) - 1);
  OnSelchangeBcList();
  m_name->setFocus();
}

void CDlgADHBoundaryConditions::OnDelete() {
  const int row = m_bcList->currentRow();
  if (row < 0 || row >= static_cast<int>(bcs.size())) return;
  bcs.erase(bcs.begin() + row);
  // After a deletion the first remaining condition is selected, not the neighbour of the deleted
  // one.
  fillBcList(bcs.empty() ? -1 : 0);
  if (!bcs.empty()) {
    OnSelchangeBcList();
    return;
  }
  const QSignalBlocker quiet(m_name);
  m_name->clear();
  // ShowType enables the button again as soon as another condition is shown.
  m_delete->setEnabled(false);
}

void CDlgADHBoundaryConditions::OnKillfocusName() {
  adhbcrec* bc = selected();
  if (!bc) return;
  bc->name = m_name->text().toStdString();
  // The list is refilled to show the new name. The current row is read before fillBcList clears
  // the list, so the same condition stays selected.
  fillBcList(m_bcList->currentRow());
}

void CDlgADHBoundaryConditions::OnChangeRoughness() {
  // strtod reads the leading number and gives 0 when there is none, so an emptied field stores a
  // roughness of 0.
  if (adhbcrec* bc = selected()) bc->roughness = std::strtod(m_roughness->text().toStdString().c_str(), nullptr);
}

// Stores the series held by button 0, 1 or 2 in series1, series2 or series3. Types with a single
// series use row 0, hence series1.
void CDlgADHBoundaryConditions::OnSeries(int row) {
  adhbcrec* bc = selected();
  if (!bc || row < 0 || row > 2) return;
  int* const targets[] = {&bc->series1, &bc->series2, &bc->series3};
  *targets[row] = m_series[row]->SeriesId();
}

void adBoundaryConditionsCommand() {
  adhsimrec& sim = adSimulation();
  CDlgADHBoundaryConditions dialog(sim, QApplication::activeWindow());
  // Any result other than 1 drops the dialog's copies and leaves the simulation, its modified flag
  // and the display as they were.
  if (dialog.DoModal() != 1) return;
  sim.nodeSets = dialog.nodeSets;
  sim.faceSets = dialog.faceSets;
  sim.edgeSets = dialog.edgeSets;
  sim.bcs = dialog.bcs;
  // The conditions are saved with the simulation: a project left now must offer to save them.
  setProjectModifiedFlags(PM_ADH, 1);
  adSetDisplayDirty(true);
}
