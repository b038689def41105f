#pragma once
// The item model over a grid's cell table: texts, colours and editability for the view, and the
// end of an in-place edit handed back to the table as the user's entry.
#include <QAbstractTableModel>

class GridTable;

class GridItemModel : public QAbstractTableModel {
 public:
  GridItemModel(GridTable& table, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The text an editor hands back goes through the table's end-of-edit rules.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // After the table changed shape or many cells: the view reads everything again.
  void reload();
  // After cell texts changed in place: the view repaints them (an open editor stays).
  void refreshAll();

 private:
  GridTable& m_table;
};
