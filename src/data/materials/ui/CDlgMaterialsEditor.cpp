/*
 * Edits a private work list of materials through a list of rows, a colour button and a set of
 * model pages that show just the current material. StoreCurrent moves the controls' values into
 * the work list before another material becomes current, and LoadCurrent then shows the new one;
 * deleting skips the store, as those values go with the material. Rows and work list keep the same
 * order, so a row number is also a list index. mlEditMaterials commits the work list to the global
 * one after OK.
 */
#include "data/materials/ui/CDlgMaterialsEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "data/materials/ui/CModelTabs.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTInt.h"
#include "wingui/draw/Colors.h"

namespace {

enum { IDD_MATERIALS_EDITOR = 130 };
enum Column { COL_NAME = 0, COL_ID = 1 };

// A typed name after the explorer's naming rules: invalid characters are removed with a warning,
// and a name of nothing else (blanks included) becomes empty, which OK then refuses. A cleared name
// is left for OK to refuse.
QString cleanTypedName(const QString& typed) {
  std::string name = typed.toStdString();
  if (name.empty()) return typed;
  // The check gets its own copy, so name still holds the text as typed when the invalid characters
  // are removed and counted below.
  if (std::string validated = name; !ptValidateItemName(validated)) {
    ptWarnNameAllInvalid();
    return {};
  }
  // A count of zero means that nothing was removed, so the text goes back as typed and without a
  // warning.
  if (ptRemoveInvalidNameChars(name) == 0) return typed;
  ptWarnInvalidCharacters();
  return QString::fromStdString(name);
}

// The id column shows the material's id; only the name is typed in place.
class NoEditorDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The editable flag of a tree item holds for all its columns, so refusing an editor here is what
  // keeps the id from being typed over.
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

}  // namespace

CDlgMaterialsEditor::CDlgMaterialsEditor(int request, QWidget* parent)
    : CDialogZELT(IDD_MATERIALS_EDITOR, parent),
      m_rows(new QTreeWidget(this)),
      m_new(new CButtonZELT("New", IDC_MATERIAL_NEW, this)),
      m_delete(new CButtonZELT("Delete", IDC_MATERIAL_DELETE, this)),
      m_copy(new CButtonZELT("Copy", IDC_MATERIAL_COPY, this)),
      m_moveUp(new CButtonZELT("Move Up", IDC_MATERIAL_MOVE_UP, this)),
      m_moveDown(new CButtonZELT("Move Down", IDC_MATERIAL_MOVE_DOWN, this)),
      m_color(new CColorButtonPattern(IDC_MATERIAL_COLOR, this)),
      m_legend(new QCheckBox("Display material legend", this)),
      m_patternScaleEdit(new CEditZELTInt(IDC_MATERIAL_PATTERN_SCALE, this)),
      m_tabs(new CModelTabs(request, this)) {
  setWindowTitle("Material Properties");
  m_nFlags |= 0x1;
  setKitControlId(m_rows, IDC_MATERIALS_LIST);
  setKitControlId(m_legend, IDC_MATERIAL_LEGEND);
  setKitControlId(m_tabs, IDC_MATERIAL_TABS);
  m_rows->setColumnCount(2);
  m_rows->setHeaderLabels({"Name", "Id"});
  m_rows->setColumnWidth(COL_NAME, 132);
  m_rows->setColumnWidth(COL_ID, 50);
  m_rows->setRootIsDecorated(false);
  // Typing starts with a click on a row that is already selected or with the platform's edit key,
  // so a first click just selects the material.
  m_rows->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  m_rows->setItemDelegateForColumn(COL_ID, new NoEditorDelegate(m_rows));

  auto* left = new QVBoxLayout;
  left->addWidget(m_rows, 1);
  for (QWidget* button : {static_cast<QWidget*>(m_new), static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_copy),
                          static_cast<QWidget*>(m_moveUp), static_cast<QWidget*>(m_moveDown)})
    left->addWidget(button);
  left->addWidget(m_color);
  auto* options = new QGroupBox("Global options", this);
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(m_legend);
  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(new QLabel("Pattern scale:", options));
  scaleRow->addWidget(m_patternScaleEdit);
  optionsLayout->addLayout(scaleRow);
  left->addWidget(options);
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addWidget(m_tabs, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  resize(640, 420);
  m_tabs->Attach();

  connect(m_new, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_copy, &QPushButton::clicked, this, [this] { OnCopy(); });
  connect(m_moveUp, &QPushButton::clicked, this, [this] { OnMoveUp(); });
  connect(m_moveDown, &QPushButton::clicked, this, [this] { OnMoveDown(); });
  connect(m_rows, &QTreeWidget::itemSelectionChanged, this, [this] { OnRowSelected(); });
  connect(m_rows, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) { OnNameEdited(item, column); });
}

bool CDlgMaterialsEditor::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_legend->setChecked(mlIsLegendOn());
  m_patternScaleEdit->SetInt(mlGetMaterialPatternScale());
  for (const materialrec& m : m_list.Materials()) AddRow(m);
  // A negative index, as from a default id that is not in the list, becomes 0 and selects the
  // first material.
  if (!m_list.Empty()) m_list.Select(std::max(0, m_list.IndexOfId(mlGetDefaultMaterialId())));
  // This runs for an empty list too, where the pages get the placeholder material and show
  // themselves disabled.
  LoadCurrent();
  if (!m_list.Empty()) SelectRow(m_list.CurrentIndex());
  UpdateButtons();
  return true;
}

void CDlgMaterialsEditor::AddRow(const materialrec& m) {
  const QSignalBlocker quiet(m_rows);
  auto* item = new QTreeWidgetItem(m_rows);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  // The item was appended by its constructor, so its row is the last one: with three rows present,
  // the new one is row 3.
  SetRow(m_rows->topLevelItemCount() - 1, m);
}

void CDlgMaterialsEditor::SetRow(int row, const materialrec& m) {
  // Unblocked, the new texts would reach OnNameEdited as if the user had typed them. Under AddRow
  // this blocker is nested, and on leaving it restores the blocked state it found.
  const QSignalBlocker quiet(m_rows);
  QTreeWidgetItem* item = m_rows->topLevelItem(row);
  item->setText(COL_NAME, QString::fromStdString(m.name));
  item->setText(COL_ID, QString::number(m.id));
}

// Moves the selection to match a change already made in the work list. m_filling makes
// OnRowSelected return at once, so the selection signal triggers no store or reload; the callers
// load the pages themselves where the material changed.
void CDlgMaterialsEditor::SelectRow(int row) {
  m_filling = true;
  m_rows->setCurrentItem(m_rows->topLevelItem(row));
  m_filling = false;
}

void CDlgMaterialsEditor::OnRowSelected() {
  if (m_filling) return;
  const int row = m_rows->indexOfTopLevelItem(m_rows->currentItem());
  // The row is -1 when no item is current, and the material already shown needs no reload.
  if (row < 0 || row == m_list.CurrentIndex()) return;
  // The store has to come before Select, because StoreCurrent writes to whichever material the
  // work list calls current; the other way round, the old material's values would land in the new
  // one.
  StoreCurrent();
  m_list.Select(row);
  LoadCurrent();
  UpdateButtons();
}

void CDlgMaterialsEditor::OnNameEdited(QTreeWidgetItem* item, int column) {
  if (column != COL_NAME) return;
  const QString cleaned = cleanTypedName(item->text(COL_NAME));
  if (cleaned != item->text(COL_NAME)) {
    // Writing the cleaned name back changes the item again, which would re-enter this method if
    // signals were on.
    const QSignalBlocker quiet(m_rows);
    item->setText(COL_NAME, cleaned);
  }
  const int row = m_rows->indexOfTopLevelItem(item);
  m_list.Rename(row, cleaned.toStdString());
  // The pages show the current material under its name (the curve generator names its curves so).
  if (row == m_list.CurrentIndex()) {
    // Values typed in the pages are stored first, since the reload that shows the new name would
    // otherwise replace them with the older ones.
    StoreCurrent();
    LoadCurrent();
  }
}

// The pages' values and the colour button go into the current material. A typed name goes into its
// material as typing ends; OK refuses an empty one.
void CDlgMaterialsEditor::StoreCurrent() {
  // On the placeholder the controls belong to no material of the list, so nothing is kept.
  if (m_list.OnPlaceholder()) return;
  materialrec& m = m_list.Current();
  m_tabs->StoreMaterial(m);
  drSetColorFromRGB(&m.color, m_color->GetColor());
  m.pattern = m_color->m_nPattern;
}

void CDlgMaterialsEditor::LoadCurrent() {
  const materialrec& m = m_list.Current();
  m_tabs->LoadMaterial(m);
  m_color->SetColor(drColorToRGB(m.color));
  m_color->m_nPattern = m.pattern;
  // The pattern is assigned straight to the member, so the repaint is requested here.
  m_color->update();
}

// With no materials the rows, Delete, Copy, the colour and the pages are disabled, while New is
// left alone so that the list can be filled again.
void CDlgMaterialsEditor::UpdateButtons() {
  const bool rows = !m_list.Empty();
  m_moveDown->setEnabled(m_list.CanMoveDown());
  m_moveUp->setEnabled(m_list.CanMoveUp());
  for (QWidget* w : {static_cast<QWidget*>(m_rows), static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_copy),
                     static_cast<QWidget*>(m_color), static_cast<QWidget*>(m_tabs)})
    w->setEnabled(rows);
}

void CDlgMaterialsEditor::OnNew() {
  // The controls still hold the old current material here, so they are stored before the work list
  // moves on to the added one.
  StoreCurrent();
  ShowAdded(m_list.AddNew());
}

void CDlgMaterialsEditor::OnCopy() {
  StoreCurrent();
  ShowAdded(m_list.CopyCurrent());
}

// AddRow appends, so index has to be the last position of the work list for rows and list to stay
// in step. The pages are loaded directly because SelectRow silences the handler that loads them on
// a user's click.
void CDlgMaterialsEditor::ShowAdded(int index) {
  AddRow(m_list.Materials()[index]);
  LoadCurrent();
  SelectRow(index);
  UpdateButtons();
}

void CDlgMaterialsEditor::OnDelete() {
  // The row is noted before the delete, since afterwards the current index stands for the material
  // that takes over.
  const int row = m_list.CurrentIndex();
  // On false the material stays in the work list, so its row has to stay as well.
  if (!m_list.DeleteCurrent()) return;
  {
    // Removing the selected row moves the selection. Unblocked, OnRowSelected could then store the
    // pages, which still show the deleted material, into a remaining one.
    const QSignalBlocker quiet(m_rows);
    // takeTopLevelItem hands the item over to the caller, so it is deleted here.
    delete m_rows->takeTopLevelItem(row);
  }
  LoadCurrent();
  if (!m_list.Empty()) SelectRow(m_list.CurrentIndex());
  UpdateButtons();
}

void CDlgMaterialsEditor::OnMoveUp() {
  StoreCurrent();
  const int from = m_list.CurrentIndex();
  ShowMoved(from, m_list.MoveUp());
}

void CDlgMaterialsEditor::OnMoveDown() {
  StoreCurrent();
  const int from = m_list.CurrentIndex();
  ShowMoved(from, m_list.MoveDown());
}

// Rewrites the two rows that traded places: moving row 2 up gives from 2 and to 1. The moved
// material stays current, so the pages need no reload.
void CDlgMaterialsEditor::ShowMoved(int from, int to) {
  SetRow(from, m_list.Materials()[from]);
  SetRow(to, m_list.Materials()[to]);
  SelectRow(to);
  UpdateButtons();
}

std::vector<std::string> CDlgMaterialsEditor::RowNames() const {
  std::vector<std::string> names;
  for (int r = 0; r < m_rows->topLevelItemCount(); ++r) names.push_back(m_rows->topLevelItem(r)->text(COL_NAME).toStdString());
  return names;
}

void CDlgMaterialsEditor::OnOK() {
  // A refused name keeps the dialog open with the focus on the rows, before any result for the
  // caller is set.
  if (!m_list.ApplyNames(RowNames())) {
    m_rows->setFocus();
    return;
  }
  StoreCurrent();
  // The results are copied into members before the dialog closes, so mlEditMaterials reads them
  // without going back to the controls.
  m_selectedAtOk = m_rows->selectedItems().isEmpty() ? -1 : m_rows->indexOfTopLevelItem(m_rows->selectedItems().front());
  m_legendOn = m_legend->isChecked();
  m_patternScale = m_patternScaleEdit->GetInt();
  CDialogZELT::OnOK();
}

bool mlEditMaterials(int request) {
  CDlgMaterialsEditor editor(request);
  // A result other than 1 (OK) leaves the global list and options as they were, as the edits are
  // in the editor's own copy, which ends with it.
  if (editor.DoModal() != 1) return false;
  editor.WorkList().Commit(editor.SelectedRowAtOk());
  mlSetLegendOn(editor.LegendOn());
  mlSetMaterialPatternScale(editor.PatternScale());
  setProjectModifiedFlags(PM_DATA, 1);
  mlMarkMaterialDisplaysDirty(true);
  return true;
}
