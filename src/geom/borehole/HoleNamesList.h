#pragma once
// The list box of a legacy dialog that offers the boreholes by name.

// Fills the dialog's list box with the names of every borehole in list order (each cut to 254
// characters; item data is the position) and binds its selection to *selection. Leaves the list
// alone when there are no boreholes.
void bhSetUpHoleNamesWindow(int dialog, int control, int* selection);
