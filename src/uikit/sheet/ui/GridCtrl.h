#pragma once
// The kit's grid window on Qt's item views: a table of cells (GridTable) with fixed header rows and
// columns, in-place editors chosen by the cell kind, buttons and check boxes inside cells, paste
// and clear as user edits, and notifications to the owning dialog (GridNotifyHandler).
#include <QPersistentModelIndex>
#include <QTableView>
#include <memory>
#include <string>

#include "uikit/sheet/GridTable.h"
#include "uikit/ui/ColourPickerNotices.h"

class GridItemModel;

class CGridCtrl : public QTableView, public GridNotifyTarget, public ColourPickerParent {
 public:
  explicit CGridCtrl(QWidget* parent = nullptr);
  ~CGridCtrl() override;

  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  void SetFixedRowCount(int rows);
  void SetFixedColumnCount(int columns);
  int GetRowCount() const { return m_table->GetRowCount(); }
  int GetColumnCount() const { return m_table->GetColumnCount(); }
  void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
  // Widens each column narrower than the widest line of its title in the first fixed row.
  void WidenColumnsToTitles();
  // The height of every row, and of rows added later.
  void SetDefaultRowHeight(int height);
  int GetDefaultRowHeight() const;
  bool SetItemText(int row, int column, const std::string& text);
  // Sets the text without redrawing, for filling many cells: Refresh() shows them.
  bool StoreItemText(int row, int column, const std::string& text) { return m_table->SetItemText(row, column, text); }
  std::string GetItemText(int row, int column) const { return m_table->GetItemText(row, column); }
  bool SetItemState(int row, int column, unsigned state);
  unsigned GetItemState(int row, int column) const { return m_table->GetItemState(row, column); }
  void SetEditable(bool editable) { m_table->SetEditable(editable); }
  CGridCell* GetCell(int row, int column) const { return m_table->GetCell(row, column); }
  void SetFocusCell(int row, int column);
  int GetFocusRow() const { return m_table->GetFocusRow(); }
  int GetFocusColumn() const { return m_table->GetFocusColumn(); }
  // The first column's cell of the focus row carries a marker, for lists whose current row matters.
  void ShowRowMarker(bool on);
  // The row the marker stands on; -1 when none is shown.
  int MarkedRow() const;
  // Pastes text (rows by lines, columns by tabs) at the focus cell as user edits.
  void PasteText(const std::string& text);
  // Clears the selected cells as user edits.
  void ClearSelection();
  // Repaints every cell after the cells were changed directly.
  void Refresh();
  // The selected cells to the clipboard: rows by lines, columns by tabs, as PasteText takes them.
  void CopySelectedCells() const;
  void SortTextItems(int column, bool ascending);

  GridButtonMetrics ButtonMetrics() const;
  // The area of the cell's button held down by the mouse, or null.
  const GridRect* PressedArea(const QModelIndex& index) const;
  // Whether the editor opening on the index is the cell's drop-down list.
  bool OpensListOn(const QModelIndex& index) const { return index == m_listIndex; }
  // The cell-relative point of the press that is opening an edit; negative when no press is.
  QPoint EditStartPoint() const { return m_clickPoint; }
  // The starting key of the edit that is opening: a character, a key code, or GRID_KEY_MOUSE.
  int EditStartKey() const { return m_editKey; }

  // After the editor of a cell ended on a navigation key (an arrow, Page Up, Page Down, Home or End):
  // the focus moves from that cell as the key moves it and the new focus cell's editor opens with
  // the key. Other keys: nothing.
  void MoveOnWithKey(const QModelIndex& from, int key);

  // Notifications leave for the nearest enclosing GridNotifyHandler.
  int gridNotify(int code, int row, int column) override;
  // A style picker open on a cell ends its edit once its value changed.
  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;

 protected:
  CGridCtrl(QWidget* parent, std::unique_ptr<GridTable> table);
  GridTable& table() const { return *m_table; }
  // Opens the cell's drop-down list, as a click on its drop button does.
  void OpenListEditor(const QModelIndex& index);
  // Runs a cell's own reaction to a press at the cell-relative point; true when it took the press.
  bool ClickCell(const QModelIndex& index, const QPoint& cellPoint);
  bool StartEditWithBackspace();

  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void openEditor(const QModelIndex& index, int key);

  std::unique_ptr<GridTable> m_table;
  GridItemModel* m_model;
  QPersistentModelIndex m_pressedIndex;
  GridRect m_pressedArea;
  QPersistentModelIndex m_listIndex;
  int m_programmaticKey = GRID_KEY_MOUSE;  // the starting key of an edit opened without an event
  QPoint m_clickPoint{-1, -1};
  int m_editKey = GRID_KEY_MOUSE;
  bool m_rowMarker = false;
};
