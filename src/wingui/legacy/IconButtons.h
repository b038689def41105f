#pragma once
// The picture and values that the program gives an icon button. The picture comes from the
// pictures the dialog supplied (LegacyResources), by id.

// Shows the picture of the button's picture id (none for -1) and puts the button up, or latched when
// up is not set. 0 done, 1 when the dialog or the control is missing.
int wnSetIconButtonBitmap(int number, int item, bool up);
// Stores the picture id and the button's two values (in the range fields) and the flag, then shows
// the picture with the button up. 0 done, 1 when missing.
int wnSetIconButton(int number, int item, int pictureId, int value, int value2, bool flag);
