#pragma once
// Dialogs at their natural size on any screen: a dialog opens at least as large as its layout needs and as
// wide as its title, and one larger than the free area of its screen opens no larger than that area, with
// its controls in a scroll area and its Help, OK and Cancel in a row below it, so that every control can
// be reached.
class QDialog;

// Called as the dialog is first shown. True when the dialog did not fit and now scrolls; a dialog
// that scrolls already is left as it is.
bool kitFitDialogToScreen(QDialog* dialog);
// Whether the dialog's controls were moved into a scroll area.
bool kitDialogScrolls(const QDialog* dialog);
