#pragma once
// Draws the grid's cells by kind and makes the in-place editor a cell asks for: a text edit, a
// drop-down list, a date picker or a style picker.
#include <QStyledItemDelegate>

class CGridCtrl;

class GridCellDelegate : public QStyledItemDelegate {
 public:
  explicit GridCellDelegate(CGridCtrl& grid);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The cell's extent, which leaves room for its buttons.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  // Style pickers end their edits themselves: their popups and dialogs take the focus meanwhile.
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // Stores the editor's value, closes it and moves on as the key moves (Tab and Shift+Tab to the
  // next and previous cell, whose editor opens with Tab, arrows and page keys).
  void EndAndMoveOn(QWidget* editor, const QModelIndex& index, int key) const;

  CGridCtrl& m_grid;
};
