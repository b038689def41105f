#pragma once
// The OK and Cancel buttons (ids 1 and 2) that the kit dialogs built in code put at their bottom.
class QHBoxLayout;
class QWidget;

// A row with OK (the default button) and Cancel, right-aligned; the dialog base binds them.
QHBoxLayout* kitOkCancelRow(QWidget* dialog);
