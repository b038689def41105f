#pragma once
// The style pickers that edit the colour, pattern, line, symbol, text-style and point cells in
// place: the kit's style button over the cell, loaded from the cell's value. A click that started
// the edit presses the button at once, so its popup (the right-most 10 pixels) or its style dialog
// opens. The edit ends when a value was chosen, on Tab, Enter or a Ctrl+arrow or page key, and
// when the focus moves on within the dialog; the grid then stores the button's value in the cell.
#include <QPoint>
#include <functional>

class CGridCell;
class QWidget;

class InPlaceStylePicker {
 public:
  virtual ~InPlaceStylePicker() = default;
  // The key that ended the edit; GRID_KEY_MOUSE for a choice or a click elsewhere.
  virtual int LastKey() const = 0;
  // Copies the button's value into the cell when the cell is of the picker's kind.
  virtual void StoreInto(CGridCell& cell) const = 0;
  // Hands the edit back to the grid; only the first call counts.
  virtual void EndEdit() = 0;
};

using PickerEnd = std::function<void(QWidget* picker)>;

// The picker for a style cell, a child of parent; null for any other cell. clickPoint is the
// cell-relative press that started the edit, or negative when no press did. onEnd runs once.
QWidget* createInPlaceStylePicker(CGridCell& cell, QWidget* parent, QPoint clickPoint, PickerEnd onEnd);
