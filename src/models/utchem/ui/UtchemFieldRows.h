#pragma once
// A row of a UTCHEM property dialog: a caption, a real-number edit and an optional unit label, the
// edit and the label under their control ids. Rows of components that are not used are disabled
// whole, so their captions grey out with the edits.
class QGridLayout;
class QWidget;

struct chfieldrow {
  const char* caption;
  int editId;
  int unitsId = 0;  // 0: no unit label
  const char* units = "";
  int captionId = 0;  // 0: the caption needs no id
};

// Adds the row to the grid at the row index; the controls are children of the dialog.
void chAddFieldRow(QWidget* dialog, QGridLayout* grid, int row, const chfieldrow& field);
// Enables or disables the row's caption, edit and unit label.
void chEnableFieldRow(QWidget* dialog, const chfieldrow& field, bool enable);
