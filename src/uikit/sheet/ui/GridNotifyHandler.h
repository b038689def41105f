#pragma once
// The window that owns a grid (a table dialog) hears the grid's notifications through this
// interface: begin and end of an edit, a cell changed by its own editor or button, and the clear
// bracket. The grid finds the nearest enclosing widget that implements it.
class QWidget;

class GridNotifyHandler {
 public:
  virtual ~GridNotifyHandler() = default;
  // A negative answer vetoes a begin edit or refuses an end edit.
  virtual int OnGridNotify(QWidget* grid, int code, int row, int column) = 0;
};
