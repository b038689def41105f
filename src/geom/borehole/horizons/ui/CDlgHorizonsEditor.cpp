/*
 * Shows the model's current table in a grid and turns clicks, menu choices and cell edits into
 * calls on the model. Toolbar commands pass through DoCommand, which lets the model act, refills
 * the grid if the table is no longer marked valid, puts the selection back and updates the
 * buttons. Grid coordinates are table coordinates plus the header rows and columns, and the
 * conversion happens here. While the code itself writes to the grid, m_filling is set so that the
 * resulting notifications are not taken for user actions.
 */
#include "geom/borehole/horizons/ui/CDlgHorizonsEditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "uikit/ToolBarResources.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/ToolBarInDialog.h"

namespace {

enum {
  IDD_HORIZONS_EDITOR = 4522, IDC_TOOLBAR = 62, IDC_GRID = 2545, IDC_SHOW_XY = 3032, IDC_SHOW_INTERACTIONS = 3033,
  IDC_INITIALIZE = 21, IDR_HORIZONS_TOOLBAR = 623,
};
// Grid row 3 is table row 0 and grid column 2 is the first borehole. In table coordinates the
// "Horizon" column is therefore -2 and "Material" is -1.
constexpr int kHeaderRows = 3;
constexpr int kHeaderColumns = 2;

// These texts are also the identity of a menu choice: OnContextChoice compares them whole,
// ampersand included.
const char kMoveBorehole[] = "&Move Borehole";
const char kPasteBorehole[] = "&Paste Borehole";
const char kMoveDown[] = "Move cell &down";
const char kMoveUp[] = "Move cell &up";
const char kMergeUp[] = "Merge horizon up";
const char kMergeDown[] = "Merge horizon down";
const char kInitialize[] = "Initialize horizons";

void addToolBarResource() {
  // The resource outlives the dialog, so opening the editor again finds it already there.
  if (kitFindToolBarResource(IDR_HORIZONS_TOOLBAR)) return;
  kitAddToolBarResource(IDR_HORIZONS_TOOLBAR,
                        {16, 15,
                         {{HE_INSERT_ROW, "Insert a horizon row\nInsert row"},
                          {HE_DELETE_ROW, "Delete the empty horizon row\nDelete row"},
                          {HE_MOVE_DOWN, "Move the selected cells down a row\nMove down"},
                          {HE_MOVE_UP, "Move the selected cells up a row\nMove up"},
                          {HE_TIDY, "Merge redundant rows and renumber the horizons\nTidy"},
                          {0, ""},
                          {HE_UNDO, "Undo the last change\nUndo"},
                          {HE_REDO, "Redo the change undone\nRedo"}}});
}

std::string wholeNumber(double value) { return ouFormatReal(value, 0, 15, 0); }

// Background of a material's cells and a text colour that stays readable on it.
void colourCell(CGridCell* cell, int materialId) {
  if (!cell) return;
  const materialrec* material = materialId == -1 ? nullptr : mlFindMaterialById(materialId);
  if (!material) {
    // Cells are reused between fills, so the colours of an earlier material have to be put back to
    // the default.
    cell->SetBackColor(GRID_DEFAULT_COLOR);
    cell->SetTextColor(GRID_DEFAULT_COLOR);
    return;
  }
  const drColor& c = material->color;
  cell->SetBackColor(gridRgb(c.red, c.green, c.blue));
  cell->SetTextColor(dpIsLightColor(c) ? GRID_BLACK : gridRgb(255, 255, 255));
}

std::string horizonsEditorMaterialName(int id) {
  const materialrec* material = mlFindMaterialById(id);
  return material ? material->name : std::string();
}

}  // namespace

CDlgHorizonsEditor::CDlgHorizonsEditor(const EHorizonTable& table, QWidget* parent)
    : CDialogZELT(IDD_HORIZONS_EDITOR, parent),
      m_model(table),
      m_grid(new CSpreadSheetZELT(this)),
      m_toolBar(new CToolBarInDialog(this)) {
  setWindowTitle("Horizons Editor");
  setKitControlId(m_grid, IDC_GRID);
  setKitControlId(m_toolBar, IDC_TOOLBAR);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_toolBar);
  auto* checks = new QHBoxLayout;
  checks->addWidget(new CToggleBoxZELT("Show x and y locations", IDC_SHOW_XY, this));
  checks->addWidget(new CToggleBoxZELT("Show contact interactions", IDC_SHOW_INTERACTIONS, this));
  checks->addStretch();
  layout->addLayout(checks);
  m_grid->setMinimumSize(520, 260);
  layout->addWidget(m_grid, 1);
  auto* buttons = new QHBoxLayout;
  auto* initialize = new CButtonZELT("Initialize", IDC_INITIALIZE, this);
  buttons->addWidget(initialize);
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  kitAddOkCancel(buttons, this);
  layout->addLayout(buttons);

  connect(initialize, &QPushButton::clicked, this, [this] { DoCommand(HE_COMPACT); });
  connect(m_toolBar, &QToolBar::actionTriggered, this, [this](QAction* action) {
    // Id 0 marks an action without a command, such as one that carries no data.
    if (const int id = action->data().toInt()) DoCommand(id);
  });
  // The clicked signal comes from the user and not from setChecked, so loading the stored state
  // into the box does not start a refill.
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_SHOW_XY)), &QAbstractButton::clicked, this,
          [this](bool on) {
            showXY = on;
            UpdateToolBar();
            FillMaterials();
            ShowXY();
          });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_SHOW_INTERACTIONS)), &QAbstractButton::clicked,
          this, [this](bool on) {
            showInteractions = on;
            FillGrid();
          });
  m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowContextMenu(at); });
}

void CDlgHorizonsEditor::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_SHOW_XY, showXY);
  dlgDDXCheckByte(dx, IDC_SHOW_INTERACTIONS, showInteractions);
}

bool CDlgHorizonsEditor::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  addToolBarResource();
  m_toolBar->LoadToolBar(IDR_HORIZONS_TOOLBAR);
  FillGrid();
  connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Filling and SelectCells also change the selection; reading it back then would overwrite the
    // model's selection with a passing state.
    if (m_filling) return;
    ReadSelection();
    UpdateToolBar();
  });
  UpdateToolBar();
  return true;
}

void CDlgHorizonsEditor::FillGrid() {
  m_filling = true;
  EHorizonTable& t = m_model.Current();
  const int rows = t.RowCount();
  const int columns = static_cast<int>(t.columns.size());
  // A table of 4 rows and 5 boreholes gives a grid of 7 rows and 7 columns.
  m_grid->SetRowCount(rows + kHeaderRows);
  m_grid->SetColumnCount(columns + kHeaderColumns);
  m_grid->SetFixedRowCount(kHeaderRows);
  m_grid->SetItemText(0, 0, "Horizon");
  m_grid->SetItemText(1, 0, "X");
  m_grid->SetItemText(2, 0, "Y");
  m_grid->SetItemText(0, 1, "Material");
  for (int r = 0; r < rows; ++r) {
    // The last table row is the bottom: it shows no ID or material and cannot be edited.
    const bool bottom = r == rows - 1;
    m_grid->SetItemText(r + kHeaderRows, 0, bottom ? "" : wholeNumber(t.rows[r].horizonId));
    m_grid->SetItemState(r + kHeaderRows, 0, bottom ? unsigned(CELL_READONLY) : 0u);
  }
  for (int k = 0; k < columns; ++k) {
    EHorizonColumn& column = t.columns[k];
    const int g = k + kHeaderColumns;
    if (const boreholerec* hole = column.borehole) {
      m_grid->SetItemText(0, g, hole->Name());
      m_grid->SetItemText(1, g, ouFormatReal(hole->top.x, 1, 15, 0));
      m_grid->SetItemText(2, g, ouFormatReal(hole->top.y, 1, 15, 0));
    }
    for (int r = 0; r < rows; ++r) {
      // Not const, because filling also writes to the table: each occupied cell takes over its
      // row's ID. This is how an ID typed into the first column reaches the cells.
      EHorizonCell& cell = column.cells[r];
      std::string text;
      if (!cell.IsEmpty()) {
        // A cell shows its row's horizon.
        cell.horizonId = t.rows[r].horizonId;
        text = showInteractions ? bhHorizonGroupLabel(cell.group) : wholeNumber(cell.value);
      }
      m_grid->SetItemText(r + kHeaderRows, g, text);
      m_grid->SetItemState(r + kHeaderRows, g, CELL_READONLY);
      colourCell(m_grid->GetCell(r + kHeaderRows, g), cell.hguId);
    }
  }
  // Marks the table as shown, so AfterCommand does not fill the grid a second time.
  t.valid = 1;
  // The flag is a plain bool, not a counter. FillMaterials sets and clears it for itself, so a
  // guarded stretch must not continue across that call.
  m_filling = false;
  FillMaterials();
  ShowXY();
  m_grid->resizeColumnsToContents();
  m_grid->Refresh();
}

void CDlgHorizonsEditor::FillMaterials() {
  m_filling = true;
  EHorizonTable& t = m_model.Current();
  std::vector<std::set<int>> ids;
  // Collects the material ids for each row, which become the choices of its combo box.
  t.Validate(&ids);
  const int rows = t.RowCount();
  for (int r = 0; r < rows; ++r) {
    const int g = r + kHeaderRows;
    if (r == rows - 1) {
      m_grid->SetItemText(g, 1, "");
      m_grid->SetItemState(g, 1, CELL_READONLY);
      colourCell(m_grid->GetCell(g, 1), -1);
      continue;
    }
    SpreadSheetCellKind kind;
    kind.column = 1;
    kind.kind = SHEET_COMBO;
    // The list may be shorter than the table; a row beyond its end gets a combo box without
    // choices.
    if (r < static_cast<int>(ids.size()))
      for (int id : ids[r]) kind.options.push_back(horizonsEditorMaterialName(id));
    m_grid->SetCellKind(g, 1, kind);
    // An invalid row shows a blank and lets the user pick a material; any other row shows its
    // material read-only.
    const bool invalid = t.rows[r].value == HT_ROW_INVALID;
    m_grid->SetItemText(g, 1, invalid ? " " : horizonsEditorMaterialName(t.rows[r].hguId));
    m_grid->SetItemState(g, 1, invalid ? 0u : unsigned(CELL_READONLY));
    colourCell(m_grid->GetCell(g, 1), t.rows[r].hguId);
  }
  m_filling = false;
  m_grid->Refresh();
}

void CDlgHorizonsEditor::ShowXY() {
  // The coordinate rows are hidden, not removed, so the header offset stays 3 in both settings.
  for (int row : {1, 2}) m_grid->setRowHidden(row, !showXY);
}

void CDlgHorizonsEditor::UpdateToolBar() {
  for (QAction* action : m_toolBar->actions()) {
    const int id = action->data().toInt();
    if (id != 0 && id != HE_TIDY) action->setEnabled(m_model.IsEnabled(id));
  }
}

void CDlgHorizonsEditor::ReadSelection() {
  const QModelIndexList picked = m_grid->selectionModel()->selectedIndexes();
  // With nothing picked the last selection is kept, so the toolbar commands still have their
  // target.
  if (picked.isEmpty()) return;
  int r0 = picked[0].row(), r1 = r0, c0 = picked[0].column(), c1 = c0;
  // Takes the rectangle around the picked cells. Grid cells (4, 3) and (6, 5), as row and column,
  // give table rows 1 to 3 and columns 1 to 3, including cells between them that were not picked.
  for (const QModelIndex& index : picked) {
    r0 = std::min(r0, index.row()), r1 = std::max(r1, index.row());
    c0 = std::min(c0, index.column()), c1 = std::max(c1, index.column());
  }
  m_model.selection = {c0 - kHeaderColumns, r0 - kHeaderRows, c1 - kHeaderColumns, r1 - kHeaderRows};
}

void CDlgHorizonsEditor::SelectCells() {
  const EHorizonSelection& s = m_model.selection;
  // A negative row means no selection or a header row, neither of which is a table row to select.
  if (s.firstRow < 0) return;
  m_filling = true;
  QItemSelectionModel* model = m_grid->selectionModel();
  const QModelIndex from = m_grid->model()->index(s.firstRow + kHeaderRows, s.firstColumn + kHeaderColumns);
  const QModelIndex to = m_grid->model()->index(s.lastRow + kHeaderRows, s.lastColumn + kHeaderColumns);
  model->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
  m_filling = false;
}

void CDlgHorizonsEditor::AfterCommand() {
  // Undo and redo, for example, set valid to 0; a table still marked valid is already on display
  // and keeps its cells.
  if (!m_model.Current().valid) FillGrid();
  SelectCells();
  UpdateToolBar();
  m_grid->viewport()->update();
}

void CDlgHorizonsEditor::DoCommand(int command) {
  if (!m_model.DoCommand(command)) return;
  if (command == HE_MOVE_UP || command == HE_MOVE_DOWN) {
    // A move refills whatever valid says, and before AfterCommand, which then selects the cells at
    // their new place.
    FillGrid();
    FillMaterials();
  }
  AfterCommand();
}

std::vector<std::string> CDlgHorizonsEditor::ContextMenuEntries(int gridRow, int gridColumn) {
  std::vector<std::string> entries;
  // The top row names the boreholes, so its menu is about whole columns and leaves the selection
  // alone.
  if (gridRow == 0 && gridColumn > 0) {
    entries.push_back(kMoveBorehole);
    if (m_model.HoldsColumn()) entries.push_back(kPasteBorehole);
    return entries;
  }
  // IsEnabled judges by the selection, so the clicked cell has to be selected before the question
  // is asked.
  m_model.selection = {gridColumn - kHeaderColumns, gridRow - kHeaderRows, gridColumn - kHeaderColumns,
                       gridRow - kHeaderRows};
  // One test serves both entries, since the model enables the two moves under the same condition.
  if (m_model.IsEnabled(HE_MOVE_UP)) {
    entries.push_back(kMoveDown);
    entries.push_back(kMoveUp);
  }
  const int row = gridRow - kHeaderRows;
  if (row >= 1) entries.push_back(kMergeUp);
  // Merging down stops short of the bottom row. With 5 rows, row 2 may merge into row 3, but row 3
  // may not merge into row 4.
  if (row < m_model.Current().RowCount() - 2) entries.push_back(kMergeDown);
  entries.push_back(kInitialize);
  return entries;
}

void CDlgHorizonsEditor::OnContextChoice(int gridRow, int gridColumn, const std::string& choice) {
  // A click on the "Material" header stands for the first borehole column.
  const int column = std::max(gridColumn - kHeaderColumns, 0);
  const int row = gridRow - kHeaderRows;
  if (choice == kMoveBorehole) {
    m_model.HoldColumn(column);
  } else if (choice == kPasteBorehole) {
    m_model.PasteColumn(column);
    // Pasting does not pass through AfterCommand, so the new column order is shown from here.
    FillGrid();
  } else if (choice == kMoveUp) {
    DoCommand(HE_MOVE_UP);
  } else if (choice == kMoveDown) {
    DoCommand(HE_MOVE_DOWN);
  } else if (choice == kMergeUp || choice == kMergeDown || choice == kInitialize) {
    if (choice == kMergeUp) m_model.MergeRowUp(row);
    if (choice == kMergeDown) m_model.MergeRowDown(row);
    if (choice == kInitialize) m_model.CompactFromMenu();
    // The merges and the compaction call the model directly and make their own history entries, so
    // the display is brought up to date here.
    AfterCommand();
  }
}

void CDlgHorizonsEditor::ShowContextMenu(const QPoint& at) {
  const QModelIndex index = m_grid->indexAt(at);
  if (!index.isValid()) return;
  const int row = index.row(), column = index.column();
  // Needed for a click in the top row, where ContextMenuEntries returns before it sets the
  // selection.
  m_model.selection = {column - kHeaderColumns, row - kHeaderRows, column - kHeaderColumns, row - kHeaderRows};
  QMenu menu(this);
  for (const std::string& entry : ContextMenuEntries(row, column)) menu.addAction(QString::fromStdString(entry));
  // A menu closed without a choice returns null and changes nothing.
  if (QAction* chosen = menu.exec(m_grid->viewport()->mapToGlobal(at)))
    OnContextChoice(row, column, chosen->text().toStdString());
}

int CDlgHorizonsEditor::OnGridNotify(QWidget*, int code, int row, int column) {
  // Ignores the grid's answers to our own writes, and the header rows, which have no table row.
  if (m_filling || row < kHeaderRows) return 0;
  if (code != GRID_END_EDIT) {
    ReadSelection();
    UpdateToolBar();
    return 0;
  }
  const int tableRow = row - kHeaderRows;
  const std::string text = m_grid->GetItemText(row, column);
  if (column == 0) {
    // Refused: the grid puts the row's ID back.
    if (!m_model.EditRowId(tableRow, text)) return -1;
    // Filling rewrites the cell being edited, so it waits for the event loop, after this
    // notification has returned.
    QTimer::singleShot(0, this, [this] { FillGrid(); });
    return 0;
  }
  if (column == 1) {
    std::vector<std::string> names;
    mlGetMaterialNames(names);
    const auto found = std::find(names.begin(), names.end(), text);
    // A text that is no material name, such as the blank of an invalid row, leaves the row's
    // material unchanged.
    if (found == names.end()) return 0;
    // The position in the name list is turned into an id; if two materials share a name, the first
    // is taken.
    m_model.Current().rows[tableRow].hguId = mlGetMaterialId(static_cast<int>(found - names.begin()));
    // Selects the row by its header column. Row commands then apply to it, while the moves stay
    // disabled because the column is negative.
    m_model.selection = {-kHeaderColumns, tableRow, -kHeaderColumns, tableRow};
  }
  return 0;
}

void CDlgHorizonsEditor::OnOK() {
  // Declining a question keeps the editor open with the table as it is.
  if (!bhHorizonsEditorAcceptsTable(m_model.Current())) return;
  CDialogZELT::OnOK();
}

bool bhRunHorizonsEditorDialog(const EHorizonTable& table, EHorizonTable& accepted) {
  CDlgHorizonsEditor editor(table);
  if (editor.DoModal() != 1) return false;
  // Copied while the editor still exists, as the table belongs to its model. After an undo this is
  // the table on display, not the newest entry; on Cancel accepted is left untouched.
  accepted = editor.Model().Current();
  return true;
}
