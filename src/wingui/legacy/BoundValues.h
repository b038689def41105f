#pragma once
// Binding program variables to legacy dialog controls, reading the controls into them, showing
// them in the controls, ranges, and the snapshot that lets a dialog be cancelled. Routines that take
// a dialog number and an item id look the dialog and the control up, making their records when
// absent; n and n + 1000 name the same dialog.
#include <string>

#include "wingui/legacy/ControlBindings.h"

// 1 on success; 0 for a null variable or a dialog without record. Binding shows the value.
int wnBindByte(int number, int item, unsigned char* variable);
int wnBindIndex(int number, int item, int* variable);
int wnBindInt(int number, int item, int* variable);
int wnBindReal(int number, int item, double* variable, int digits);
int wnBindText(int number, int item, std::string* variable);
// Makes the other item's display follow this one; a second, different link is refused with the
// message "Multiple Binding" (0).
int wnLinkItems(int number, int item, int otherItem);

// 0 on success, 1 on failure. Bounds in either order; reals are kept within +-1e15. A bound
// variable outside the range moves to the nearer bound and is shown.
int wnSetIntRange(int number, int item, int lower, int upper);
int wnSetRealRange(int number, int item, double lower, double upper);

// Reads the control into its bound variable: texts convert with "%ld" and "%lf" (empty is 0),
// integers and reals are clamped into the range and the clamped value is shown. 1 when read.
int wnReadItemValue(controlrec* control, bool refreshLinked);
// Shows the bound value in its control (clamping it into the range first); 1 when shown.
int wnShowBoundValue(controlrec* control, bool showLinked);
// Every bound control of the window but spreadsheets; focusItem receives the last control that
// asked for the focus before the dialog was shown (0 when none). 0 for a null record.
int wnShowBoundValues(windowrec* window, int* focusItem);

// The getters read the control through a temporary binding of their kind. Integer and real
// getters return 0 on success and 1 (value 0) on failure.
int wnGetInt(int number, int item, int& value);
int wnGetReal(int number, int item, double& value);
int wnGetText(int number, int item, std::string& value);
int wnGetByte(int number, int item, unsigned char& value);
// Lists and combos read the chosen item's data, radio groups the checked button's position.
int wnGetIndex(int number, int item, int& value);
// Setters store into the bound variable when there is one and show the value; 1 on a missing window.
int wnSetInt(int number, int item, int value);
int wnSetReal(int number, int item, double value, int digits);
int wnSetText(int number, int item, const std::string& text);
int wnSetByte(int number, int item, unsigned char value);

// The snapshot, taken when the dialog is first shown.
void wnSaveBoundValues(int number);
// 1 when any bound variable (or spreadsheet cell) differs from its saved value.
int wnValuesChanged(int number);
// Writes every saved value back into its variable and shows it; Cancel.
void wnRestoreValues(int number);
// 1 when the control's bound value differs from its saved copy.
int wnControlChanged(int number, int item);
// Reads every bound control of the window into its variable; 1, or 0 without a record.
int wnStoreDialogValues(windowrec* window);
// The control keeps no bound variable; 1 when the control is missing.
int wnUnbindControl(int number, int item);
int wnUnbindControls(int number, int firstItem, int lastItem);
