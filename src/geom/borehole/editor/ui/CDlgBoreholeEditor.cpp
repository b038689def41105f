/*
 * Edits boreholes through a tree, a contact sheet and three painted canvases, with the sheet,
 * fields and canvases showing the record m_current points at. The constructor builds and wires the
 * widgets; OnInitDialog then creates the session and fills the tree with its copies. Handlers
 * typically change the copy, call redrawColumns and end in UpdateControls, which rewrites the
 * controls from the record. m_filling marks writes made by code, so that the signals they raise
 * are not taken for edits. LoadXY has to run before UpdateControls when another hole or another x,
 * y comes in, since the refill reads m_vertical.
 */
#include "geom/borehole/editor/ui/CDlgBoreholeEditor.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QTreeWidgetItemIterator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "core/project/ProjectState.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplay.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/editor/BoreholeEditSession.h"
#include "geom/borehole/editor/DepthScale.h"
#include "geom/borehole/items/BoreholeObjectCommands.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/StyleSamples.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The ids tie the widgets built in the constructor to the lookups by kitDialogItem. The three
// canvas ids must stay consecutive: the constructor uses id - IDC_HGU_COLUMN as the grid column.
enum {
  IDD_BOREHOLE_EDITOR = 129, IDC_TREE = 2737, IDC_NEW_HOLE = 2709, IDC_COPY_HOLE = 2710, IDC_DELETE_HOLE = 5,
  IDC_WATER_TABLE = 2167, IDC_WATER_TABLE_Z = 3037, IDC_SHOW_ALL_XY = 2165, IDC_X = 127, IDC_Y = 131,
  IDC_SHEET = 1783, IDC_INSERT = 7, IDC_DELETE = 17, IDC_MATERIALS = 9, IDC_HGU_COLUMN = 30, IDC_SOIL_COLUMN = 31,
  IDC_DEPTH_SCALE = 32,
};
// Sheet columns in display order; the titles in FillContacts and the column count of 7 in
// OnInitDialog depend on these values.
enum { kRowColumn = 0, kXColumn = 1, kYColumn = 2, kZColumn = 3, kHguColumn = 4, kSoilColumn = 5, kHorizonColumn = 6 };
enum { kFolderItem = 1, kBoreholeItem = 2 };
// Each tree item carries its kind and a raw, non-owning pointer. The kind decides the pointer's
// type: ETreeItem for a folder, boreholerec for a hole.
constexpr int kKindRole = Qt::UserRole, kObjectRole = Qt::UserRole + 1;
constexpr int kRealWidth = 85;

// Remembered between runs of the dialog.
bool showAllXY = false;

std::string realText(double value) { return ouFormatReal(value, -1, 15, 0); }

// Empty when the id leads to no material, so the cell is then blank.
std::string materialName(int id) {
  const materialrec* m = mlGetMaterialByIndex(mlGetMaterialIndex(id));
  return m ? m->name : std::string();
}

// The position in the name list serves as the material index, which is then turned into an id. The
// first of several equal names wins; -1 means no such name, and endEdit refuses the entry.
int materialIdNamed(const std::string& name) {
  std::vector<std::string> names;
  mlGetMaterialNames(names);
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : mlGetMaterialId(static_cast<int>(found - names.begin()));
}

bool readReal(const std::string& text, double& value) {
  std::string line = text;
  return ioReadDouble(line, value);
}

bool readInt(const std::string& text, int& value) {
  std::string line = text;
  return ioReadInt(line, value);
}

// A null item gives 0, which is neither kind, so callers can pass currentItem() or parent()
// without a test of their own.
int kindOf(const QTreeWidgetItem* item) { return item ? item->data(0, kKindRole).toInt() : 0; }

// The cast is unchecked: test kindOf first, because the stored number says nothing about the type
// it points to.
template <class T>
T* objectOf(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<T*>(item->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

// The boxes' handlers are connected to clicked, which Qt does not emit for setChecked, so setting
// a box here does not run OnWaterTableCheck or OnShowAllXY.
void setCheck(QWidget* dialog, int id, bool on) {
  if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))) button->setChecked(on);
}

}  // namespace

// Only widgets and connections are made here. The session does not exist until OnInitDialog, so
// nothing in the constructor may touch m_session.
CDlgBoreholeEditor::CDlgBoreholeEditor(boreholerec* borehole, QWidget* parent)
    : CDialogZELT(IDD_BOREHOLE_EDITOR, parent), m_requested(borehole), m_tree(new QTreeWidget(this)),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Borehole Editor");
  m_nFlags |= 0x1;
  setKitControlId(m_tree, IDC_TREE);
  setKitControlId(m_sheet, IDC_SHEET);
  m_tree->setHeaderHidden(true);
  m_tree->setToolTip("Click on borehole name to edit");

  auto* holes = new QGroupBox("Boreholes", this);
  auto* h = new QVBoxLayout(holes);
  h->addWidget(m_tree);
  auto* holeButtons = new QHBoxLayout;
  holeButtons->addWidget(new CButtonZELT("New Hole", IDC_NEW_HOLE, holes));
  holeButtons->addWidget(new CButtonZELT("Copy Hole", IDC_COPY_HOLE, holes));
  holeButtons->addWidget(new CButtonZELT("Delete Hole", IDC_DELETE_HOLE, holes));
  h->addLayout(holeButtons);

  auto* contacts = new QGroupBox("Contacts", this);
  auto* c = new QGridLayout(contacts);
  c->addWidget(new CToggleBoxZELT("Set water table elevation:", IDC_WATER_TABLE, contacts), 0, 0);
  c->addWidget(new CEditZELTFloat(IDC_WATER_TABLE_Z, contacts), 0, 1);
  c->addWidget(new CToggleBoxZELT("Show all x, y", IDC_SHOW_ALL_XY, contacts), 1, 0);
  c->addWidget(kitLabelledField(contacts, "X :", new CEditZELTFloat(IDC_X, contacts)), 1, 1);
  c->addWidget(kitLabelledField(contacts, "Y :", new CEditZELTFloat(IDC_Y, contacts)), 1, 2);
  c->addWidget(m_sheet, 2, 0, 1, 3);
  auto* contactButtons = new QHBoxLayout;
  contactButtons->addWidget(new CButtonZELT("Insert", IDC_INSERT, contacts));
  contactButtons->addWidget(new CButtonZELT("Delete", IDC_DELETE, contacts));
  contactButtons->addWidget(new CButtonZELT("Materials Editor...", IDC_MATERIALS, contacts));
  c->addLayout(contactButtons, 3, 0, 1, 3);

  auto* columns = new QGroupBox(this);
  auto* k = new QGridLayout(columns);
  k->addWidget(new QLabel("HGU", columns), 0, 0);
  k->addWidget(new QLabel("Soil", columns), 0, 1);
  for (int id : {IDC_HGU_COLUMN, IDC_SOIL_COLUMN, IDC_DEPTH_SCALE}) {
    auto* canvas = new CCanvasWindowZELT(id, columns);
    canvas->setMinimumSize(40, 200);
    k->addWidget(canvas, 1, id - IDC_HGU_COLUMN);
  }

  auto* body = new QHBoxLayout;
  body->addWidget(holes);
  body->addWidget(contacts, 1);
  body->addWidget(columns);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(kitHelpOkCancelRow(this));
  resize(900, 480);

  // Buttons are looked up by id, so this wiring has to follow the creation of the widgets above.
  auto onClick = [this](int id, void (CDlgBoreholeEditor::*handler)()) {
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this, handler] { (this->*handler)(); });
  };
  onClick(IDC_NEW_HOLE, &CDlgBoreholeEditor::OnNewHole);
  onClick(IDC_COPY_HOLE, &CDlgBoreholeEditor::OnCopyHole);
  onClick(IDC_DELETE_HOLE, &CDlgBoreholeEditor::OnDeleteHole);
  onClick(IDC_INSERT, &CDlgBoreholeEditor::OnInsertContact);
  onClick(IDC_DELETE, &CDlgBoreholeEditor::OnDeleteContact);
  onClick(IDC_MATERIALS, &CDlgBoreholeEditor::OnMaterialsEditor);
  onClick(IDC_WATER_TABLE, &CDlgBoreholeEditor::OnWaterTableCheck);
  onClick(IDC_SHOW_ALL_XY, &CDlgBoreholeEditor::OnShowAllXY);
  // textEdited reports typing only, not text set by code, so the refill in UpdateControls does not
  // come back here as an edit.
  connect(static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_WATER_TABLE_Z)), &QLineEdit::textEdited, this, [this] {
    if (!m_current || m_filling) return;
    m_current->waterTableElevation = static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_WATER_TABLE_Z))->GetDouble();
    redrawColumns();
  });
  connect(static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_X)), &QLineEdit::textEdited, this, [this] { setXY(0); });
  connect(static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_Y)), &QLineEdit::textEdited, this, [this] { setXY(1); });
  // This also fires when code calls setCurrentItem with a different item; OnNewHole and OnCopyHole
  // rely on that to make their new hole current.
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { selectItem(item); });
  // A click on a row makes it current as an edit does, and the depth scale points at its contact.
  connect(m_sheet->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cell) {
    // Row 0 holds the titles and marks no contact.
    if (!m_filling && m_current && cell.row() >= 1) MarkRow(cell.row());
  });
  // Qt emits itemChanged for flags and item data as well as for text, from code as well as from
  // the user; m_filling and the kind test in itemRenamed sort these out.
  connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { itemRenamed(item); });
}

// Defined here, where EBoreholeEditSession is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CDlgBoreholeEditor::~CDlgBoreholeEditor() = default;

// ============================================================================ Opening

bool CDlgBoreholeEditor::OnInitDialog() {
  // The session must exist before fillTree, which asks it for the copies, and before
  // UpdateControls, which reads its borehole list.
  CDialogZELT::OnInitDialog();
  m_session = std::make_unique<EBoreholeEditSession>();
  if (!m_requested) m_requested = bhGetBoreholeList();
  m_sheet->SetColumnCount(7);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  m_sheet->SetRowCount(2);
  setCheck(this, IDC_SHOW_ALL_XY, showAllXY);
  // From here on AllowChange asks the session instead of simply agreeing.
  m_initialised = true;
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLEFOLDER, folders);
  // Keeps selectItem and itemRenamed quiet while the tree is half built.
  m_filling = true;
  if (!folders.empty()) fillTree(addFolderItem(nullptr, folders.front()), folders.front());
  m_filling = false;
  m_tree->expandAll();
  // The tree holds copies while m_requested is a project borehole, so the session maps each copy
  // back for the comparison. m_filling is already false, so that setCurrentItem reaches selectItem
  // and sets m_current.
  for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
    if (kindOf(*it) == kBoreholeItem && m_session->ProjectBorehole(objectOf<boreholerec>(*it)) == m_requested)
      m_tree->setCurrentItem(*it);
  UpdateControls();
  return true;
}

// A null parent makes a top-level item. The item is not editable, unlike a borehole's, and
// itemRenamed ignores folders, so no guard is needed here.
QTreeWidgetItem* CDlgBoreholeEditor::addFolderItem(QTreeWidgetItem* parent, ETreeItem* folder) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
  item->setText(0, QString::fromStdString(folder->GetName()));
  item->setData(0, kKindRole, kFolderItem);
  item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(folder)));
  return item;
}

// The guard matters because the kind is stored before the pointer: the itemChanged in between
// would take itemRenamed to a null borehole. The former flag is put back rather than cleared,
// since fillTree calls this while the flag is already set.
QTreeWidgetItem* CDlgBoreholeEditor::addBoreholeItem(QTreeWidgetItem* parent, boreholerec* borehole) {
  const bool filling = m_filling;
  m_filling = true;
  auto* item = new QTreeWidgetItem(parent);
  item->setText(0, QString::fromStdString(borehole->name));
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  item->setData(0, kKindRole, kBoreholeItem);
  item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(borehole)));
  m_filling = filling;
  return item;
}

// Walks the project tree depth first, in sibling order. A hole for which AddCopy returns null gets
// no item, and a TI_BRHOLE item without a borehole is skipped instead of being taken for a folder.
void CDlgBoreholeEditor::fillTree(QTreeWidgetItem* parent, ETreeItem* folder) {
  for (ETreeItem* child = ptGetFirstChildItem(folder); child; child = ptGetNextSiblingItem(child)) {
    if (const boreholerec* project = bhGetItemBorehole(child)) {
      if (boreholerec* copy = m_session->AddCopy(project)) addBoreholeItem(parent, copy);
    } else if (child->GetKind() != TI_BRHOLE) {
      fillTree(addFolderItem(parent, child), child);
    }
  }
}

// ============================================================================ State of the controls

void CDlgBoreholeEditor::UpdateControls() {
  // The flag stays up for the whole refill and ends false whatever it was before, so call this
  // only outside another filling block. Both exits must lower it, or later edits and selections
  // would be ignored.
  m_filling = true;
  const bool any = m_session->Boreholes() != nullptr;
  const bool holeSelected = kindOf(m_tree->currentItem()) == kBoreholeItem;
  dlgEnableItem(this, IDC_NEW_HOLE, true);
  dlgEnableItem(this, IDC_COPY_HOLE, any && holeSelected);
  dlgEnableItem(this, IDC_DELETE_HOLE, any && holeSelected);
  // Copy and delete follow the selected tree item, but the contact controls follow m_current.
  // Selecting a folder therefore leaves the last hole open for editing while its copy and delete
  // buttons are off.
  const bool editing = any && m_current;
  for (int id : {IDC_SHEET, IDC_WATER_TABLE, IDC_WATER_TABLE_Z, IDC_INSERT, IDC_DELETE, IDC_MATERIALS,
                 IDC_SHOW_ALL_XY, IDC_X, IDC_Y, IDC_HGU_COLUMN, IDC_SOIL_COLUMN, IDC_DEPTH_SCALE})
    dlgEnableItem(this, id, editing);
  if (!editing) {
    // Only the title row stays.
    m_sheet->SetRowCount(1);
    m_filling = false;
    return;
  }
  setCheck(this, IDC_WATER_TABLE, m_current->hasWaterTable != 0);
  dlgSetItemDouble(this, IDC_WATER_TABLE_Z, m_current->waterTableElevation, -1);
  // Narrows what the loop above has just enabled: the elevation can be typed only while the water
  // table is on.
  dlgEnableItem(this, IDC_WATER_TABLE_Z, m_current->hasWaterTable != 0);
  FillContacts();
  // The single X and Y fields apply when the sheet's x, y columns are hidden. For a hole whose
  // contacts differ in x or y the box is locked, as the columns then have to stay visible.
  const bool allXY = dlgIsChecked(this, IDC_SHOW_ALL_XY);
  dlgEnableItem(this, IDC_X, !allXY);
  dlgEnableItem(this, IDC_Y, !allXY);
  dlgEnableItem(this, IDC_SHOW_ALL_XY, m_vertical);
  m_filling = false;
}

// Recomputes m_vertical by exact comparison with the first contact: x values 10, 10 and 10.5 make
// it false. A hole without contacts counts as vertical. The box first takes the remembered choice
// and is then overruled for a hole that is not vertical.
void CDlgBoreholeEditor::LoadXY() {
  setCheck(this, IDC_SHOW_ALL_XY, showAllXY);
  m_vertical = true;
  if (!m_current || !m_current->contacts) return;
  const contactrec* first = m_current->contacts;
  for (const contactrec* c = first; c; c = c->below)
    if (c->x != first->x || c->y != first->y) m_vertical = false;
  if (m_vertical) return;
  // Forces the box on for this hole only; showAllXY keeps the user's choice for the next vertical
  // one.
  setCheck(this, IDC_SHOW_ALL_XY, true);
  dlgEnableItem(this, IDC_SHOW_ALL_XY, false);
}

// The rows are the titles, one per contact and an empty last one in which typing appends a
// contact. Three contacts give 5 rows, with row 4 empty.
void CDlgBoreholeEditor::FillContacts() {
  const int n = bhCountBoreholeContacts(m_current);
  m_sheet->SetRowCount(n + 2);
  std::vector<std::string> names;
  mlGetMaterialNames(names);
  // The choices are rebuilt on each refill, so materials added or renamed in the materials editor
  // show up here.
  for (int column : {kHguColumn, kSoilColumn}) {
    auto kind = std::make_unique<SpreadSheetCellKind>();
    kind->column = column;
    kind->kind = SHEET_COMBO;
    kind->options = names;
    m_sheet->SetColumnKind(std::move(kind));
  }
  const char* titles[] = {"", "X", "Y", "Z", "HGU ID", "Soil ID", "Horizon"};
  for (int column = 1; column < 7; ++column) m_sheet->SetItemText(0, column, titles[column]);
  // A width of 0 hides a column; its cells are filled all the same.
  const bool xyShown = dlgIsChecked(this, IDC_SHOW_ALL_XY) || !m_vertical;
  m_sheet->SetColumnWidth(kRowColumn, 28);
  m_sheet->SetColumnWidth(kXColumn, xyShown ? kRealWidth : 0);
  m_sheet->SetColumnWidth(kYColumn, xyShown ? kRealWidth : 0);
  m_sheet->SetColumnWidth(kZColumn, kRealWidth);
  // The first contact can speak for all, because hidden columns imply that every contact has the
  // same x and y.
  if (!xyShown && m_current->contacts) {
    dlgSetItemDouble(this, IDC_X, m_current->contacts->x, -1);
    dlgSetItemDouble(this, IDC_Y, m_current->contacts->y, -1);
  }
  int row = 1;
  for (contactrec* c = m_current->contacts; c; c = c->below, ++row) {
    m_sheet->SetItemText(row, kRowColumn, std::to_string(row));
    m_sheet->SetItemText(row, kXColumn, realText(c->x));
    m_sheet->SetItemText(row, kYColumn, realText(c->y));
    m_sheet->SetItemText(row, kZColumn, realText(c->z));
    m_sheet->SetItemText(row, kSoilColumn, materialName(c->soilId));
    m_sheet->SetItemText(row, kHguColumn, materialName(c->hguId));
    // A contact with the same HGU above and below it bounds no unit, so it has no horizon. The
    // refill changes the record here, not just the sheet: with HGU ids 3, 3, 5 from the top, the
    // second contact gets horizon 0 and a read-only cell. The first and last contacts are exempt.
    const bool noHorizon = c->above && c->below && c->hguId == c->above->hguId;
    if (noHorizon) c->horizonId = 0;
    // The state is written for every row, 0 included, since a row may still be read-only from the
    // contact it showed before.
    m_sheet->SetItemState(row, kHorizonColumn, noHorizon ? unsigned{CELL_READONLY} : 0u);
    m_sheet->SetItemText(row, kHorizonColumn, std::to_string(c->horizonId));
  }
  // After the loop, row is the empty last one. It is blanked because it may have held a contact
  // before a deletion.
  for (int column = 0; column < 7; ++column) m_sheet->SetItemText(row, column, "");
  MarkRow(m_currentRow);
  // HGU and soil share the width the other columns leave, but get at least 60 each: with 100 left,
  // both become 60 rather than 50.
  int rest = m_sheet->viewport()->width();
  for (int column : {kRowColumn, kXColumn, kYColumn, kZColumn, kHorizonColumn}) rest -= m_sheet->columnWidth(column);
  m_sheet->SetColumnWidth(kHguColumn, std::max(60, rest / 2));
  m_sheet->SetColumnWidth(kSoilColumn, std::max(60, rest / 2));
  m_sheet->Refresh();
}

// Rewrites all row numbers, so the earlier mark disappears without being tracked. The loop stops
// before the last row, which stays without a number. The depth scale reads m_currentRow when it
// repaints, hence the update.
void CDlgBoreholeEditor::MarkRow(int row) {
  const int rows = m_sheet->GetRowCount();
  for (int r = 1; r < rows - 1; ++r) m_sheet->SetItemText(r, kRowColumn, (r == row ? "> " : "") + std::to_string(r));
  m_currentRow = row;
  if (QWidget* scale = kitDialogItem(this, IDC_DEPTH_SCALE)) scale->update();
}

bool CDlgBoreholeEditor::AllowChange() { return !m_initialised || m_session->AllowChange(m_current); }

// update() only schedules a repaint, so handlers may call this before their last change; painting
// happens once control is back in the event loop.
void CDlgBoreholeEditor::redrawColumns() {
  for (int id : {IDC_HGU_COLUMN, IDC_SOIL_COLUMN, IDC_DEPTH_SCALE})
    if (QWidget* canvas = kitDialogItem(this, id)) canvas->update();
}

// The topmost row with a selected cell. 0 stands for no selection, which InsertContact is also
// given when a contact is to be appended.
int CDlgBoreholeEditor::selectedRow() const {
  for (int row = 0; row < m_sheet->GetRowCount(); ++row)
    for (int column = 0; column < m_sheet->GetColumnCount(); ++column)
      if (m_sheet->GetItemState(row, column) & CELL_SELECTED) return row;
  return 0;
}

// ============================================================================ The tree

void CDlgBoreholeEditor::selectItem(QTreeWidgetItem* item) {
  // A folder leaves m_current untouched. For a hole, LoadXY comes before UpdateControls, whose
  // refill depends on m_vertical and on the box.
  if (m_filling) return;
  if (kindOf(item) == kBoreholeItem) {
    m_current = objectOf<boreholerec>(item);
    m_currentRow = 1;
    LoadXY();
    redrawColumns();
  }
  UpdateControls();
}

// Settles the typed text in steps, then writes the record's name back to the item, so a refused
// name reverts by itself. m_filling covers that write, which would otherwise call this again.
void CDlgBoreholeEditor::itemRenamed(QTreeWidgetItem* item) {
  if (m_filling || kindOf(item) != kBoreholeItem) return;
  boreholerec* b = objectOf<boreholerec>(item);
  std::string text = item->text(0).toStdString();
  m_filling = true;
  if (text.empty()) {
    utMessage(MSG_WARNING, "A name must be given to the borehole");
    // The default name goes through the same test for duplicates; if a sibling already has it, the
    // old name stays.
    text = "borehole (1)";
  } else if (std::string cleaned = text; !ptValidateItemName(cleaned)) {
    ptWarnNameAllInvalid();
    // Empty text fails the test before SetName, so the old name comes back.
    text.clear();
  } else if (std::string kept = text; ptRemoveInvalidNameChars(kept) > 0) {
    ptWarnInvalidCharacters();
    text = kept;
  }
  // Only items in the same folder are compared, by exact text; holes in different folders may
  // share a name.
  bool taken = false;
  if (QTreeWidgetItem* parent = item->parent())
    for (int i = 0; i < parent->childCount(); ++i)
      taken = taken || (parent->child(i) != item && parent->child(i)->text(0).toStdString() == text);
  if (!taken && !text.empty()) b->SetName(text, true);
  item->setText(0, QString::fromStdString(b->name));
  m_filling = false;
}

// A hole resolves to the folder that holds it, a folder to itself, anything else to null.
ETreeItem* CDlgBoreholeEditor::folderOf(QTreeWidgetItem* item) const {
  if (kindOf(item) == kBoreholeItem) item = item->parent();
  return kindOf(item) == kFolderItem ? objectOf<ETreeItem>(item) : nullptr;
}

// ============================================================================ Holes

void CDlgBoreholeEditor::OnNewHole() {
  QTreeWidgetItem* selected = m_tree->currentItem();
  // With nothing selected the hole goes to the first top-level folder; an empty tree first gets an
  // item for the project's borehole folder.
  if (!selected) {
    ETreeItem* folder = bhGetOrCreateBoreholeFolder();
    if (!folder) return;
    selected = m_tree->topLevelItemCount() ? m_tree->topLevelItem(0) : addFolderItem(nullptr, folder);
  }
  QTreeWidgetItem* folderItem = kindOf(selected) == kBoreholeItem ? selected->parent() : selected;
  boreholerec* made = m_session->NewHole(folderOf(selected));
  if (!made || !folderItem) return;
  // Making the item current runs selectItem, so m_current is already the new hole when
  // UpdateControls is called below.
  m_tree->setCurrentItem(addBoreholeItem(folderItem, made));
  redrawColumns();
  UpdateControls();
}

void CDlgBoreholeEditor::OnCopyHole() {
  QTreeWidgetItem* selected = m_tree->currentItem();
  // Both kinds are tested because the pointers below are cast according to them.
  if (kindOf(selected) != kBoreholeItem || kindOf(selected->parent()) != kFolderItem) return;
  boreholerec* copy = m_session->CopyHole(objectOf<boreholerec>(selected), folderOf(selected), bhViewDiagonal());
  if (!copy) return;
  m_tree->setCurrentItem(addBoreholeItem(selected->parent(), copy));
  UpdateControls();
}

// The successor is chosen while the item still has its index. m_current and the tree item then let
// go of the record before the session deletes it, so neither is left pointing at freed memory.
void CDlgBoreholeEditor::OnDeleteHole() {
  QTreeWidgetItem* selected = m_tree->currentItem();
  if (kindOf(selected) != kBoreholeItem || !AllowChange()) return;
  QTreeWidgetItem* parent = selected->parent();
  const int index = parent->indexOfChild(selected);
  QTreeWidgetItem* next = parent->child(index + 1);
  // Prefers the hole after, then the one before, then the folder. For the only hole in a folder,
  // child(1) is null and index is 0, so the folder is selected.
  if (kindOf(next) != kBoreholeItem) next = index > 0 ? parent->child(index - 1) : nullptr;
  if (kindOf(next) != kBoreholeItem) next = parent;
  boreholerec* doomed = objectOf<boreholerec>(selected);
  if (m_current == doomed) m_current = nullptr;
  // Removing the current item makes Qt choose another one; the flag keeps selectItem from acting
  // on that choice.
  m_filling = true;
  delete selected;
  m_filling = false;
  m_session->DeleteHole(doomed);
  m_tree->setCurrentItem(next);
  if (kindOf(next) != kBoreholeItem) m_current = nullptr;
  redrawColumns();
  UpdateControls();
}

// ============================================================================ Contacts

void CDlgBoreholeEditor::OnInsertContact() {
  if (!m_current || !AllowChange()) return;
  m_session->InsertContact(m_current, selectedRow());
  redrawColumns();
  UpdateControls();
}

void CDlgBoreholeEditor::OnDeleteContact() {
  if (!m_current || !AllowChange()) return;
  // A refused deletion has changed nothing, so there is nothing to redraw or refill.
  if (!m_session->DeleteContact(m_current, selectedRow())) return;
  redrawColumns();
  UpdateControls();
}

void CDlgBoreholeEditor::OnMaterialsEditor() {
  // Names, colours and patterns may differ afterwards: the canvases look them up while painting,
  // and the refill renews the names in the sheet.
  mlEditMaterials(0);
  redrawColumns();
  UpdateControls();
}

void CDlgBoreholeEditor::OnWaterTableCheck() {
  if (!m_current) return;
  // Only the flag changes; the elevation is kept and is there again when the box is turned back
  // on.
  m_current->hasWaterTable = dlgIsChecked(this, IDC_WATER_TABLE) ? 1 : 0;
  dlgEnableItem(this, IDC_WATER_TABLE_Z, m_current->hasWaterTable != 0);
  redrawColumns();
}

void CDlgBoreholeEditor::OnShowAllXY() {
  // Reached by clicks only, and the box is disabled for holes that are not vertical, so the value
  // remembered is always one the user picked.
  showAllXY = dlgIsChecked(this, IDC_SHOW_ALL_XY);
  UpdateControls();
}

// Moves the whole hole by giving every contact the same coordinate. The fields are enabled only
// when all contacts already share x and y, so no differing values are overwritten. It runs at each
// keystroke, and changes of 0.0001 or less are ignored.
void CDlgBoreholeEditor::setXY(int axis) {
  if (!m_current || !m_current->contacts || m_filling) return;
  const double value = static_cast<CEditZELTFloat*>(kitDialogItem(this, axis == 0 ? IDC_X : IDC_Y))->GetDouble();
  const double first = axis == 0 ? m_current->contacts->x : m_current->contacts->y;
  if (std::fabs(value - first) <= 0.0001) return;
  for (contactrec* c = m_current->contacts; c; c = c->below) (axis == 0 ? c->x : c->y) = value;
  // The end points are stored apart from the contacts and have to be renewed after any move.
  bhSetEndPoints(m_current);
  m_current->rebuildFlags = BH_REBUILD_ALL;
}

// The title row is ignored. At the end of an edit endEdit applies the text, and -1 reports a
// refusal. The queued refill runs either way, so a refused cell goes back to the contact's value.
int CDlgBoreholeEditor::OnGridNotify(QWidget*, int code, int row, int column) {
  if (!m_current || row < 1) return 0;
  if (code == GRID_BEGIN_EDIT) {
    MarkRow(row);
    m_oldText = m_sheet->GetItemText(row, column);
    return 0;
  }
  if (code != GRID_END_EDIT) return 0;
  MarkRow(row);
  const bool kept = endEdit(row, column, m_sheet->GetItemText(row, column));
  // An edited x or y can make the hole vertical or end that, so m_vertical is renewed before the
  // queued refill reads it.
  LoadXY();
  // Rows, read-only cells and formatted values may all have changed.
  QMetaObject::invokeMethod(this, [this] { UpdateControls(); }, Qt::QueuedConnection);
  return kept ? 0 : -1;
}

// Applies one cell to the contact in that row; false means the text was refused.
bool CDlgBoreholeEditor::endEdit(int row, int column, const std::string& text) {
  contactrec* c = bhGetContactAtRow(m_current, row);
  if (!c) {
    // The empty last row: typing there appends a contact as "Insert" with no row does.
    if (!AllowChange()) return false;
    c = m_session->InsertContact(m_current, 0);
    if (!c) return false;
  }
  switch (column) {
    case kSoilColumn:
    case kHguColumn: {
      const int id = materialIdNamed(text);
      // A name that matches no material is refused before AllowChange gets to ask anything.
      if (id < 0 || !AllowChange()) return false;
      (column == kSoilColumn ? c->soilId : c->hguId) = id;
      m_current->rebuildFlags = BH_REBUILD_ALL;
      redrawColumns();
      return true;
    }
    case kHorizonColumn: {
      int id = 0;
      if (!readInt(text, id)) return false;
      // The refill that follows sets this back to 0 if the contact lies inside one HGU.
      c->horizonId = id;
      m_current->rebuildFlags = BH_REBUILD_ALL;
      return true;
    }
    case kXColumn:
    case kYColumn: {
      double value = 0.0;
      if (!readReal(text, value) || !AllowChange()) return false;
      (column == kXColumn ? c->x : c->y) = value;
      bhSetEndPoints(m_current);
      m_current->rebuildFlags = BH_REBUILD_ALL;
      return true;
    }
    case kZColumn: {
      // The new z must lie strictly between its neighbours: with contacts at 20 and 10, 15 is
      // accepted while 20 and 10 are refused. Written as negated comparisons, the test also
      // refuses NaN wherever a neighbour exists.
      double value = 0.0;
      if (!readReal(text, value)) return false;
      // The order is checked before anything is asked.
      if ((c->above && !(value < c->above->z)) || (c->below && !(value > c->below->z)) || !AllowChange())
        return false;
      m_session->SetContactZ(c, value);
      redrawColumns();
      return true;
    }
    default:
      return false;
  }
}

// ============================================================================ The three columns

void CDlgBoreholeEditor::OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  // All three canvases arrive here; the control id tells them apart.
  if (painter) DrawColumn(controlId, width, height, *painter);
}

void CDlgBoreholeEditor::DrawColumn(int controlId, int width, int height, QPainter& painter) {
  // The background comes first, so a hole without contacts or without height leaves a blank canvas
  // instead of the previous drawing.
  painter.fillRect(0, 0, width, height, palette().window());
  if (!m_current || !m_current->contacts) return;
  const double top = m_current->top.z, bottom = m_current->bottom.z;
  // pixel divides by this height.
  if (std::fabs(top - bottom) <= 0.00001) return;
  // Linear from the top down, cut to whole pixels: for a hole from 100 to 0 and a span of 200, z
  // 75 lands on 50.
  const auto pixel = [&](double z, int span) { return static_cast<int>((top - z) / (top - bottom) * span); };
  if (controlId == IDC_HGU_COLUMN || controlId == IDC_SOIL_COLUMN) {
    // A contact's ids describe the layer below it, so the last contact only closes the layer above
    // and its own ids are not drawn.
    for (const contactrec* c = m_current->contacts; c && c->below; c = c->below) {
      const materialrec* m = mlGetMaterialById(controlId == IDC_HGU_COLUMN ? c->hguId : c->soilId);
      const drColor color = m ? m->color : drColor{};
      const QColor fill(color.red, color.green, color.blue);
      // The lower edge of one layer is computed exactly like the upper edge of the next, so
      // rounding leaves no gap between them.
      const int y0 = pixel(c->z, height), y1 = pixel(c->below->z, height);
      painter.fillRect(0, y0, width, y1 - y0,
                       m && m->pattern > 0 ? kitPatternBrush(m->pattern, fill, palette().window().color()) : QBrush(fill));
    }
    // A water table above the top contact is not drawn.
    if (m_current->hasWaterTable && m_current->waterTableElevation <= top) {
      const drColor wt = bhGetDisplayOptions().waterTable.GetColor();
      painter.setPen(QColor(wt.red, wt.green, wt.blue));
      // The upper 7 pixels are kept free for the glyph: with height 207 and a hole from 100 to 0,
      // level 50 gives 100 + 7 = 107.
      const int y = std::max(7, pixel(m_current->waterTableElevation, height - 7) + 7);
      bhiDrawWaterTableGlyph(width / 2, y, [&painter](int x0, int y0, int x1, int y1) { painter.drawLine(x0, y0, x1, y1); });
    }
    return;
  }
  // The depth scale: major ticks labelled with their elevation, minor ticks between them, and a
  // marker at the current row's elevation.
  painter.setPen(Qt::black);
  // The inset leaves room for the marker, which reaches 6 pixels to either side of its elevation:
  // at the top contact it covers 0 to 12.
  const int usable = height - 14, offset = 6, axis = width - 7;
  const auto scaleY = [&](double z) { return offset + pixel(z, usable); };
  painter.drawLine(axis, scaleY(top), axis, scaleY(bottom));
  int major = 1, minor = 1;
  // A hole of 100 gets a major step of 20 and a minor one of 5. Below a height of 1 the range is
  // cut to 0 and both steps become 1.
  bhTickIntervals(static_cast<int>(top - bottom), 20, 5, major, minor);
  const int upper = static_cast<int>(top);
  // Ticks sit on multiples of the step rather than counting from the bottom contact. The division
  // is cut toward zero: bottom -12 with step 5 starts at -10.
  for (int z = minor * static_cast<int>(bottom / minor); z <= upper; z += minor) painter.drawLine(axis - 2, scaleY(z), axis, scaleY(z));
  // The wider of the two end values sets the width for all labels, which are right-aligned against
  // the ticks.
  const int labelWidth = std::max(painter.fontMetrics().horizontalAdvance(QString::number(static_cast<int>(top))),
                                  painter.fontMetrics().horizontalAdvance(QString::number(static_cast<int>(bottom))));
  for (int z = major * static_cast<int>(bottom / major); z <= upper; z += major) {
    painter.drawLine(axis - 6, scaleY(z), axis, scaleY(z));
    painter.drawText(QRect(axis - 8 - labelWidth, scaleY(z) - 8, labelWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(z));
  }
  // The empty last row has no contact, so no marker appears for it.
  if (const contactrec* c = bhGetContactAtRow(m_current, m_currentRow)) {
    const int y = scaleY(c->z);
    // A triangle pointing right, its tip just short of the axis.
    const QPoint marker[3] = {{axis - 1, y}, {axis - 7, y - 6}, {axis - 7, y + 6}};
    painter.setBrush(Qt::black);
    painter.drawPolygon(marker, 3);
  }
}

// ============================================================================ OK and Cancel

void CDlgBoreholeEditor::OnOK() {
  EWaitCursor wait;
  // The copies go into the project before the base class ends the dialog.
  m_session->Commit();
  CDialogZELT::OnOK();
}

void CDlgBoreholeEditor::OnCancel() {
  m_session->Discard();
  CDialogZELT::OnCancel();
}

int bhRunBoreholeEditor(boreholerec* borehole) {
  CDlgBoreholeEditor dialog(borehole);
  const int result = dialog.DoModal();
  // Any other result leaves the project's modified flags and the view alone, as Cancel has
  // discarded the copies.
  if (result == 1) {
    setProjectModifiedFlags(1, 1);
    drRequestRedraw(0);
  }
  return result;
}
