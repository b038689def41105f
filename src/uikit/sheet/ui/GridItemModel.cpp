/*
 * Answers the view's questions straight from the cell table and keeps no copy of the cells.
 * Changes made directly in the table therefore show only after reload, for a new shape, or
 * refreshAll, for new contents. A finished edit comes back through setData, which hands the text
 * to the table and then refreshes the whole grid.
 */
#include "uikit/sheet/ui/GridItemModel.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <algorithm>

#include "uikit/sheet/GridTable.h"

namespace {

// Red sits in the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255.
QColor toQColor(GridColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

}  // namespace

GridItemModel::GridItemModel(GridTable& table, QObject* parent) : QAbstractTableModel(parent), m_table(table) {}

int GridItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_table.GetRowCount(); }

int GridItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_table.GetColumnCount();
}

QVariant GridItemModel::data(const QModelIndex& index, int role) const {
  const CGridCell* cell = m_table.GetCell(index.row(), index.column());
  if (!cell) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(cell->GetText());
    case Qt::ForegroundRole:
      if (cell->GetTextColor() != GRID_DEFAULT_COLOR) return toQColor(cell->GetTextColor());
      return {};
    case Qt::FontRole:
      // Only the weight is set: the view's font gives the rest.
      if (cell->GetFontWeight() > 0) {
        QFont font;
        // Qt takes weights from 1 to 1000, so 1200 is drawn as 1000.
        font.setWeight(static_cast<QFont::Weight>(std::clamp(cell->GetFontWeight(), 1, 1000)));
        return font;
      }
      return {};
    case Qt::BackgroundRole:
      // Fixed and disabled cells take the palette's button colour even when they have a back
      // colour of their own.
      if (cell->IsFixed() || cell->IsDisabled()) return QApplication::palette().color(QPalette::Button);
      if (cell->GetBackColor() != GRID_DEFAULT_COLOR) return toQColor(cell->GetBackColor());
      return {};
    default:
      return {};
  }
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const CGridCell* cell = m_table.GetCell(index.row(), index.column());
  // Must agree with CGridCtrl::edit: QTableView opens no editor without the editable flag, so a
  // read-only style cell needs it for its picker.
  const bool picker = cell && cell->editorKind() == CellEditor::StylePicker && !cell->IsDisabled();
  if (picker || m_table.IsCellEditable(index.row(), index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

bool GridItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !m_table.IsValid(index.row(), index.column())) return false;
  m_table.OnEndEditCell(index.row(), index.column(), value.toString().toStdString());
  // Every cell may have changed: the owner's end-edit handler often fills other columns.
  refreshAll();
  return true;
}

void GridItemModel::reload() {
  beginResetModel();
  endResetModel();
}

void GridItemModel::refreshAll() {
  // An empty table has no corner cells to name, so nothing is sent.
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
