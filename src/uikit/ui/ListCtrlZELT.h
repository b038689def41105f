#pragma once
// The kit's list view: one column of labels without a header. Its selection is guarded: in a
// single-selection list a click beside the items never takes the selection away, and hovering never
// selects. Labels can be edited in place (a click on the selected item), items can carry check
// boxes, and a label too wide for the list shows whole in a tip.
#include <QListWidget>

#include "uikit/ui/FixedFont.h"

class CListCtrlZELT : public QListWidget {
 public:
  CListCtrlZELT(int id, QWidget* parent);

  // Inserts a label at index (the end when out of range); answers its index.
  int InsertItem(int index, const QString& text);
  // The first selected item, -1 when none.
  int GetSelectedItem() const;
  // Selects the item; exclusive in a multi-selection list deselects every other one.
  void SelectItem(int index, bool exclusive);
  void EnableEditLabels(bool on);
  void SetMultiSelect(bool on);
  void SetCheckBoxes(bool on);
  void SetFixedFont(bool on) { m_fixedFont.Set(this, on); }
  // The item under the mouse, -1 when the mouse is beside the items.
  int HotItem() const { return m_nHotItem; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  bool IsSingleSelection() const { return selectionMode() == QAbstractItemView::SingleSelection; }
  void ShowCheckBox(QListWidgetItem* item) const;
  void TrackHotItem(const QPoint& position);

  int m_nHotItem = -1;
  bool m_editLabels = false;
  bool m_checkBoxes = false;
  FixedFontSwitch m_fixedFont;
};
