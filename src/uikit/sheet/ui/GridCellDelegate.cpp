/*
 * Connects the grid's cells to Qt's item view: the cell at an index decides how it is painted, how
 * large it wants to be and which editor opens on it. An edit runs from createEditor through
 * setEditorData to setModelData, which tells the editors apart by their class. Lists, date pickers
 * and style pickers report their own end, and EndAndMoveOn then commits, closes and moves on, in
 * that order. Style pickers store straight into the cell; the other editors hand their text to the
 * model.
 */
#include "uikit/sheet/ui/GridCellDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/TimeCell.h"
#include "uikit/sheet/ui/GridCellPainter.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/sheet/ui/InPlaceList.h"
#include "uikit/sheet/ui/InPlaceStylePicker.h"
#include "uikit/sheet/ui/InPlaceTimeCtrl.h"

GridCellDelegate::GridCellDelegate(CGridCtrl& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CGridCell* cell = m_grid.GetCell(index.row(), index.column());
  if (!cell) return QStyledItemDelegate::paint(painter, option, index);
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  // Without its text the item control draws just the background and selection; the text follows
  // below, in the area that the cell's buttons leave free.
  background.text.clear();
  QWidget* widget = &m_grid;
  widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

  const GridButtonMetrics metrics = m_grid.ButtonMetrics();
  const bool selected = option.state & QStyle::State_Selected;
  if (!cellDrawsOwnText(*cell)) {
    // The rectangle is trimmed by 3 pixels on the left and 2 on the right, and the text is elided
    // to what remains: a 100 pixel text area shows 95 pixels of text.
    const QRect text = cellArea(option.rect, cell->GetTextRect(option.rect.width(), option.rect.height(), metrics))
                           .adjusted(3, 0, -2, 0);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->save();
    painter->setFont(background.font);
    // A foreground colour from the model wins even on a selected cell; the palette decides when
    // the model gives none.
    painter->setPen(foreground.isValid() ? foreground.value<QColor>()
                                         : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const Qt::Alignment align = cell->IsFixed() ? Qt::AlignCenter : (Qt::AlignVCenter | Qt::AlignLeft);
    painter->drawText(text, align | Qt::TextSingleLine,
                      QFontMetrics(background.font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    painter->restore();
  }
  // Drawn after the text, so buttons and swatches lie on top of it.
  paintCellExtras(*painter, widget, *cell, option.rect, metrics, selected, m_grid.PressedArea(index));
  if (index.column() == 0 && index.row() == m_grid.MarkedRow())
    paintRowMarker(*painter, option.rect, option.palette.color(QPalette::Text));
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QSize text = QStyledItemDelegate::sizeHint(option, index);
  const CGridCell* cell = m_grid.GetCell(index.row(), index.column());
  if (!cell) return text;
  const GridExtent extent = cell->GetCellExtent({text.width(), text.height()}, m_grid.ButtonMetrics());
  return {extent.width, extent.height};
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  CGridCell* cell = m_grid.GetCell(index.row(), index.column());
  if (!cell) return nullptr;
  // OpensListOn comes first: a cell whose usual editor is another kind can still open its list of
  // options.
  const CellEditor kind = m_grid.OpensListOn(index) ? CellEditor::List : cell->editorKind();
  switch (kind) {
    case CellEditor::List: {
      const auto* combo = dynamic_cast<const CGridCellCombo*>(cell);
      auto* list = new CInPlaceList(parent, cell->GetListOptions(), combo && combo->GetStyle() == COMBO_DROPDOWN);
      connect(list, &CInPlaceList::editEnded, this, [this, list] {
        // commitData makes the view call setModelData while the editor still exists, so it has to
        // come before closeEditor. The casts are needed because createEditor is const and the
        // signals are not.
        emit const_cast<GridCellDelegate*>(this)->commitData(list);
        emit const_cast<GridCellDelegate*>(this)->closeEditor(list);
      });
      connect(list, &CInPlaceList::navigated, this,
              [this, list, at = QPersistentModelIndex(index)](int key) { EndAndMoveOn(list, at, key); });
      return list;
    }
    case CellEditor::DatePicker: {
      auto* time = dynamic_cast<CGridCellTimeCtrl*>(cell);
      // CGridCellTimeCtrl::Edit fills in the current date when there is no value, so a cell that
      // went through it passes this test.
      if (!time || !time->GetData()) return nullptr;
      auto* picker = new CInPlaceTimeCtrl(parent, *time->GetData(), time->GetWithTime(), m_grid.EditStartPoint());
      picker->SetNavigationHandler(
          [this, picker, at = QPersistentModelIndex(index)](int key) { EndAndMoveOn(picker, at, key); });
      return picker;
    }
    case CellEditor::StylePicker:
      return createInPlaceStylePicker(*cell, parent, m_grid.EditStartPoint(),
                                      [this, at = QPersistentModelIndex(index)](QWidget* picker) {
        EndAndMoveOn(picker, at, dynamic_cast<InPlaceStylePicker*>(picker)->LastKey());
      });
    case CellEditor::Text: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame(false);
      return edit;
    }
    case CellEditor::None:
      return nullptr;
  }
  return nullptr;
}

// Shared end of an edit for editors that report the key they were left with. Tab and Shift+Tab go
// through the view's own edit hints; any other key closes the editor without a hint and is passed
// to the grid.
void GridCellDelegate::EndAndMoveOn(QWidget* editor, const QModelIndex& index, int key) const {
  auto* self = const_cast<GridCellDelegate*>(this);
  emit self->commitData(editor);
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // The view moves on from its current cell, which must be the edited one.
    if (index.isValid()) m_grid.setCurrentIndex(index);
    emit self->closeEditor(editor, key == Qt::Key_Tab ? QAbstractItemDelegate::EditNextItem
                                                      : QAbstractItemDelegate::EditPreviousItem);
    return;
  }
  emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
  // The move comes after the close, so the grid leaves a cell whose edit has already ended.
  m_grid.MoveOnWithKey(index, key);
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Date and style pickers are not filled here, as createEditor gives them their value or their
  // cell when it makes them.
  if (auto* list = qobject_cast<CInPlaceList*>(editor)) {
    list->SetInitialText(index.data().toString());
    // Runs after the initial text is set, so the key that started the edit has the last word on
    // the selection.
    list->SelectForFirstKey(m_grid.EditStartKey());
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(index.data().toString());
  }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* picker = dynamic_cast<InPlaceStylePicker*>(editor)) {
    // The cell takes the picked value and says so; the end of the edit follows with no text.
    if (CGridCell* cell = m_grid.GetCell(index.row(), index.column())) {
      picker->StoreInto(*cell);
      m_grid.gridNotify(GRID_CELL_CHANGED, index.row(), index.column());
    }
    // GridPickerCell ignores SetText, so this empty text cannot overwrite the picked value.
    model->setData(index, QString());
  } else if (auto* list = qobject_cast<CInPlaceList*>(editor)) {
    model->setData(index, list->EndEditText());
  } else if (auto* time = dynamic_cast<CInPlaceTimeCtrl*>(editor)) {
    model->setData(index, QString::fromStdString(time->EndEditText()));
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, edit->text());
  }
}

void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  const CGridCell* cell = m_grid.GetCell(index.row(), index.column());
  // A style picker is inset by 4 pixels on both sides, so a cell 100 wide gives it 92. A text edit
  // takes the cell's edit rectangle, and lists and date pickers cover the whole cell.
  if (dynamic_cast<InPlaceStylePicker*>(editor))
    editor->setGeometry(option.rect.adjusted(4, 0, -4, 0));
  else if (cell && qobject_cast<QLineEdit*>(editor))
    editor->setGeometry(
        cellArea(option.rect, cell->GetEditRect(option.rect.width(), option.rect.height(), m_grid.ButtonMetrics())));
  else
    editor->setGeometry(option.rect);
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  // Qt's own filter would commit and close on lost focus and act on Tab, Enter and Escape.
  // Returning false lets the picker receive these events itself; its end comes back through the
  // callback set in createEditor.
  if (dynamic_cast<InPlaceStylePicker*>(object)) return false;
  return QStyledItemDelegate::eventFilter(object, event);
}
