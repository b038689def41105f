#pragma once
// The OK and Cancel buttons (ids 1 and 2) that the kit dialogs built in code put at their bottom.
class QHBoxLayout;
class QWidget;

// Appends OK (the default button) and Cancel to a row; the dialog base binds them.
void kitAddOkCancel(QHBoxLayout* row, QWidget* dialog);
// A row with OK and Cancel, right-aligned.
QHBoxLayout* kitOkCancelRow(QWidget* dialog);
// A row with "Help..." (or the label given) at the left and OK and Cancel at the right.
QHBoxLayout* kitHelpOkCancelRow(QWidget* dialog, const char* helpLabel = "Help...");
