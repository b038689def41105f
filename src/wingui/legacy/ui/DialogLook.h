#pragma once
// The look the layer gives the controls of legacy dialogs: its own font, the face and size of the
// desktop's status bar as the user profile names them (section "Desktop", "StatusBarFaceName" and
// "StatusBarFaceHeight" in points; "MS Sans Serif" at 8 points when it names none), made once per
// run; and, for dialogs that ask for it, the single-line variant of their edits.
#include <QFont>

class LegacyDialogWindow;

const QFont& wnDialogFont();
// Gives every control of the dialog the dialog font (when setFont is set) and makes its edits
// single-line edits when singleLine is set; an edit once made single-line stays so. Otherwise each
// edit is moved down once by a third of the line-height difference between the system font and
// the dialog font, which lines its text up with the statics beside it.
void wnApplyDialogLook(LegacyDialogWindow* dialog, bool singleLine, bool setFont);
