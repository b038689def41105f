/*
 * Runs the grid's interaction on Qt's table view: mouse presses, keys and program calls are turned
 * into cell reactions, in-place edits and changes to the cell table. A press first goes to the
 * cell itself through ClickCell, and keys and clicks that open an editor meet in the edit
 * override, where the cell and the owning dialog can each refuse. The starting key, click point
 * and list index are short-lived members set just before an editor opens, so that code creating
 * the editor can read them. The table holds the contents, and the view repaints only after the
 * model is told to reload or refresh.
 */
#include "uikit/sheet/ui/GridCtrl.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>

#include "uikit/sheet/ui/GridCellDelegate.h"
#include "uikit/sheet/ui/GridItemModel.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/sheet/ui/InPlaceStylePicker.h"

namespace {

// The starting key of an edit a key press opens: its character, or the key code for keys without one.
int startingKey(const QKeyEvent& event) {
  // Typing "a" gives 97, its character code, while F2 carries no text and gives Qt::Key_F2.
  const QString text = event.text();
  return text.isEmpty() ? event.key() : text.at(0).unicode();
}

}  // namespace

CGridCtrl::CGridCtrl(QWidget* parent) : CGridCtrl(parent, std::make_unique<GridTable>()) {}

// The model keeps a reference to the table, so m_table must stay declared before m_model for the
// table to exist when the model is built.
CGridCtrl::CGridCtrl(QWidget* parent, std::unique_ptr<GridTable> table)
    : QTableView(parent), m_table(std::move(table)), m_model(new GridItemModel(*m_table, this)) {
  m_table->SetOwner(this);
  setModel(m_model);
  setItemDelegate(new GridCellDelegate(*this));
  // Fixed rows and columns are ordinary cells of the table, so Qt's own headers stay hidden.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Double clicks are left out because mouseDoubleClickEvent opens those edits itself.
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                  QAbstractItemView::SelectedClicked);
  setMouseTracking(true);
}

// The body runs before the members go, so the table drops its pointer to the grid while the grid
// is still whole.
CGridCtrl::~CGridCtrl() { m_table->SetOwner(nullptr); }

// The reload resets the model, which drops the view's selection, current cell and open editor. Set
// the table's shape first and the focus afterwards.
void CGridCtrl::SetRowCount(int rows) {
  m_table->SetRowCount(rows);
  m_model->reload();
}

void CGridCtrl::SetColumnCount(int columns) {
  m_table->SetColumnCount(columns);
  m_model->reload();
}

void CGridCtrl::SetFixedRowCount(int rows) {
  m_table->SetFixedRowCount(rows);
  m_model->reload();
}

void CGridCtrl::SetFixedColumnCount(int columns) {
  m_table->SetFixedColumnCount(columns);
  m_model->reload();
}

void CGridCtrl::SetDefaultRowHeight(int height) { verticalHeader()->setDefaultSectionSize(height); }

int CGridCtrl::GetDefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

bool CGridCtrl::SetItemText(int row, int column, const std::string& text) {
  if (!m_table->SetItemText(row, column, text)) return false;
  m_model->refreshAll();
  return true;
}

bool CGridCtrl::SetItemState(int row, int column, unsigned state) {
  if (!m_table->SetItemState(row, column, state)) return false;
  m_model->refreshAll();
  return true;
}

// The table is not told here: the view reports the move to currentChanged, which passes the cell
// on, so both keep the same focus.
void CGridCtrl::SetFocusCell(int row, int column) { setCurrentIndex(m_model->index(row, column)); }

void CGridCtrl::PasteText(const std::string& text) {
  if (GetFocusRow() < 0) return;
  m_table->Paste(GetFocusRow(), GetFocusColumn(), text);
  m_model->refreshAll();
}

// Works range by range, so cells lying between separate ranges keep their contents. Rows 2 to 3 of
// columns 1 to 4 go to the table as {2, 1, 3, 4}.
void CGridCtrl::ClearSelection() {
  for (const QItemSelectionRange& range : selectionModel()->selection())
    m_table->ClearCells({range.top(), range.left(), range.bottom(), range.right()});
  m_model->refreshAll();
}

void CGridCtrl::Refresh() { m_model->refreshAll(); }

// Title lines are measured one by one, as a title may hold line breaks. With a widest line of 60
// pixels a column of 50 grows to 68, and one of 68 or more keeps its width. An empty title changes
// nothing.
void CGridCtrl::WidenColumnsToTitles() {
  if (m_table->GetFixedRowCount() == 0 || GetRowCount() == 0) return;
  // The cell's text margins on both sides.
  constexpr int kMargins = 8;
  for (int c = 0; c < GetColumnCount(); ++c) {
    int widest = 0;
    for (const QString& line : QString::fromStdString(GetItemText(0, c)).split('\n'))
      widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    if (widest > 0 && columnWidth(c) < widest + kMargins) setColumnWidth(c, widest + kMargins);
  }
}

void CGridCtrl::CopySelectedCells() const {
  QModelIndexList cells = selectionModel()->selectedIndexes();
  // Model indexes sort by row, then column; the selection itself comes in no such order, and the
  // separators below depend on it.
  std::sort(cells.begin(), cells.end());
  std::string text;
  int row = -1;
  for (const QModelIndex& cell : cells) {
    // A row of -1 marks the first cell, which gets no separator. Gaps are not kept: cells (1,0),
    // (1,2) and (3,0) holding a, b and c give "a", tab, "b", newline, "c".
    if (row != -1) text += cell.row() == row ? "\t" : "\n";
    row = cell.row();
    text += GetItemText(cell.row(), cell.column());
  }
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

void CGridCtrl::SortTextItems(int column, bool ascending) {
  m_table->SortRowsByText(column, ascending);
  Refresh();
}

// Buttons are square and as wide as the current style's scroll bar. Hit testing in ClickCell uses
// these metrics too, so painting must take them from here to match.
GridButtonMetrics CGridCtrl::ButtonMetrics() const {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {extent, extent};
}

const GridRect* CGridCtrl::PressedArea(const QModelIndex& index) const {
  // An invalid index would equal an empty m_pressedIndex, hence the validity test first.
  return m_pressedIndex.isValid() && index == m_pressedIndex ? &m_pressedArea : nullptr;
}

// Walks up the parents and stops at the first handler. Without one the answer is 0, which is not
// negative and so does not veto a begin edit. After a changed cell the whole grid is repainted,
// since the handler may have altered other cells.
int CGridCtrl::gridNotify(int code, int row, int column) {
  for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget())
    if (auto* handler = dynamic_cast<GridNotifyHandler*>(owner)) {
      const int answer = handler->OnGridNotify(this, code, row, column);
      if (code == GRID_CELL_CHANGED) m_model->refreshAll();
      return answer;
    }
  return 0;
}

void CGridCtrl::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int) {
  if (notice != CPN_SELCHANGE) return;
  // indexWidget also returns the open editor of a cell. The cast gives null for a text or list
  // editor, which a colour notice must not end.
  if (auto* picker = dynamic_cast<InPlaceStylePicker*>(indexWidget(currentIndex()))) picker->EndEdit();
}

// Gate for opening an editor: triggers that open nothing, and calls during an edit, go straight to
// QTableView. The remaining checks run in order, the cell's own consent before the owner's, so the
// owner hears of a begin edit only once the cell has agreed.
bool CGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opens = trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger);
  if (!opens || !index.isValid() || state() == QAbstractItemView::EditingState)
    return QTableView::edit(index, trigger, event);
  CGridCell* cell = GetCell(index.row(), index.column());
  const bool list = OpensListOn(index);
  // A style cell's click opens its picker on a read-only cell too; keys never do.
  const bool picker = !event && cell && cell->editorKind() == CellEditor::StylePicker;
  // A drop-down list and a clicked style cell pass this check even when not editable, but
  // QTableView still asks the model's flags before it opens anything.
  if (!cell || (!list && !picker &&
                (!m_table->IsCellEditable(index.row(), index.column()) || cell->editorKind() == CellEditor::None)))
    return false;
  const int key = event && event->type() == QEvent::KeyPress ? startingKey(*static_cast<QKeyEvent*>(event))
                                                             : m_programmaticKey;
  if (!list && !cell->Edit(key)) return false;
  if (m_table->Notify(GRID_BEGIN_EDIT, index.row(), index.column()) < 0) return false;
  // Holds only while QTableView creates the editor, which asks for it through EditStartKey.
  m_editKey = key;
  const bool opened = QTableView::edit(index, trigger, event);
  m_editKey = GRID_KEY_MOUSE;
  return opened;
}

void CGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  m_listIndex = QPersistentModelIndex();
  // Tab and Shift+Tab go on to the next cell and open its editor with that key.
  const bool moves = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
  // For these hints QTableView moves to the next cell and calls edit without an event, so the key
  // has to wait in m_programmaticKey. Both directions hand over Key_Tab.
  m_programmaticKey = moves ? Qt::Key_Tab : GRID_KEY_MOUSE;
  QTableView::closeEditor(editor, hint);
  m_programmaticKey = GRID_KEY_MOUSE;
}

void CGridCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The table learns the new focus before the base class reacts. With no current cell it receives
  // row and column -1, which PasteText and MarkedRow treat as no focus.
  m_table->SetFocusCell(current.row(), current.column());
  QTableView::currentChanged(current, previous);
  if (!m_rowMarker) return;
  // The marker leaves the old row's first cell for the new row's.
  for (const QModelIndex& index : {previous, current})
    if (index.isValid()) viewport()->update(visualRect(m_model->index(index.row(), 0)));
}

void CGridCtrl::ShowRowMarker(bool on) {
  m_rowMarker = on;
  viewport()->update();
}

int CGridCtrl::MarkedRow() const {
  const int row = GetFocusRow();
  // With two fixed rows, focus on row 1 gives -1 and focus on row 2 gives 2. The upper bound
  // covers a focus row left over from a longer table.
  return m_rowMarker && row >= m_table->GetFixedRowCount() && row < GetRowCount() ? row : -1;
}

// The null event makes edit take its key from m_programmaticKey, which goes back to the mouse
// value so a later edit without an event does not inherit it.
void CGridCtrl::openEditor(const QModelIndex& index, int key) {
  m_programmaticKey = key;
  edit(index, QAbstractItemView::AllEditTriggers, nullptr);
  m_programmaticKey = GRID_KEY_MOUSE;
}

void CGridCtrl::MoveOnWithKey(const QModelIndex& from, int key) {
  CursorAction action;
  switch (key) {
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_Left: action = MoveLeft; break;
    case Qt::Key_Right: action = MoveRight; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    case Qt::Key_Home: action = MoveHome; break;
    case Qt::Key_End: action = MoveEnd; break;
    default: return;
  }
  // moveCursor counts from the current cell, so the edited cell must be current first. At the
  // grid's edge the move leads nowhere and no editor opens.
  if (from.isValid()) setCurrentIndex(from);
  const QModelIndex next = moveCursor(action, Qt::NoModifier);
  if (!next.isValid() || next == currentIndex()) return;
  setCurrentIndex(next);
  openEditor(next, key);
}

void CGridCtrl::OpenListEditor(const QModelIndex& index) {
  // Must be set before the edit opens, as edit asks OpensListOn. closeEditor clears it later; if
  // no editor opened, it is cleared here.
  m_listIndex = index;
  openEditor(index, GRID_KEY_MOUSE);
  if (state() != QAbstractItemView::EditingState) m_listIndex = QPersistentModelIndex();
}

// An unhandled press returns before the focus moves, leaving selection to QTableView. For a
// handled one the point is stored before the focus moves and the editor opens, then reset to
// (-1,-1) so that later edits by key do not look like clicks.
bool CGridCtrl::ClickCell(const QModelIndex& index, const QPoint& cellPoint) {
  CGridCell* cell = GetCell(index.row(), index.column());
  if (!cell) return false;
  const QRect rect = visualRect(index);
  const CellClickAction click =
      cell->OnClickDown(cellPoint.x(), cellPoint.y(), rect.width(), rect.height(), ButtonMetrics());
  if (click.action == CellClick::NotHandled) return false;
  m_clickPoint = cellPoint;
  setCurrentIndex(index);
  switch (click.action) {
    case CellClick::PressButton:
      m_pressedIndex = index;
      m_pressedArea = click.area;
      viewport()->update(rect);
      break;
    case CellClick::OpenEditor:
      openEditor(index, GRID_KEY_MOUSE);
      break;
    case CellClick::OpenList:
      OpenListEditor(index);
      break;
    case CellClick::NotHandled:
      break;
  }
  m_clickPoint = QPoint(-1, -1);
  return true;
}

// The cell gets a point relative to its corner: a press at (112,45) on a cell at (100,40) arrives
// as (12,5). A press the cell takes never reaches QTableView, so it starts no selection drag.
void CGridCtrl::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid() &&
      ClickCell(index, event->position().toPoint() - visualRect(index).topLeft()))
    return;
  QTableView::mousePressEvent(event);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressedIndex.isValid()) return QTableView::mouseReleaseEvent(event);
  // Copied before the member is cleared; clearing first lets the repaint show the button up.
  const QModelIndex index = m_pressedIndex;
  m_pressedIndex = QPersistentModelIndex();
  const QRect rect = visualRect(index);
  viewport()->update(rect);
  const QPoint point = event->position().toPoint() - rect.topLeft();
  CGridCell* cell = GetCell(index.row(), index.column());
  // The button acts only when released inside the area it was pressed in, so dragging off cancels
  // it.
  if (cell && m_pressedArea.contains(point.x(), point.y()) && cell->OnButtonClicked())
    m_table->Notify(GRID_CELL_CHANGED, index.row(), index.column());
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  CGridCell* cell = index.isValid() ? GetCell(index.row(), index.column()) : nullptr;
  if (!cell) return QTableView::mouseDoubleClickEvent(event);
  if (cell->OnDblClick() || cell->editorKind() == CellEditor::Text) openEditor(index, GRID_KEY_MOUSE);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteText(QApplication::clipboard()->text().toStdString());
    return;
  }
  if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
    ClearSelection();
    return;
  }
  if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && StartEditWithBackspace()) return;
  QTableView::keyPressEvent(event);
}

// Backspace opens the text or list editor of the focus cell like a typed character, with the caret
// after the text, and takes the text's last character.
bool CGridCtrl::StartEditWithBackspace() {
  const QModelIndex index = currentIndex();
  const CGridCell* cell = index.isValid() ? GetCell(index.row(), index.column()) : nullptr;
  if (state() == QAbstractItemView::EditingState || !cell ||
      (cell->editorKind() != CellEditor::Text && cell->editorKind() != CellEditor::List))
    return false;
  // If the edit is refused there is no editor, the result is false and the key goes on to
  // QTableView.
  openEditor(index, '\b');
  QWidget* editor = indexWidget(index);
  auto* field = qobject_cast<QLineEdit*>(editor);
  if (auto* list = qobject_cast<QComboBox*>(editor)) field = list->lineEdit();
  if (!field) return editor != nullptr;
  // An open edit on "12.5" thus continues with "12.".
  field->end(false);
  field->backspace();
  return true;
}
