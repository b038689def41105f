#pragma once
// Dialogs on small screens: a dialog larger than the free area of its screen opens no larger than
// that area, with its controls in a scroll area, so that every control can be reached.
class QDialog;

// Called as the dialog is first shown. True when the dialog did not fit and now scrolls; a dialog
// that scrolls already is left as it is.
bool kitFitDialogToScreen(QDialog* dialog);
// Whether the dialog's controls were moved into a scroll area.
bool kitDialogScrolls(const QDialog* dialog);
