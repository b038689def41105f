#pragma once
// The drawing layer's colour chooser: the user picks a colour for a record, with the layer's sixteen
// custom colours offered and kept.
#include "wingui/draw/Colors.h"

// Runs the chooser (on the UI thread) over the active modal window, else the active window, starting
// from the record's colour. 1 with the record's red, green and blue replaced when OK was pressed on
// another colour; 0 and the record untouched otherwise.
int drChooseColor(drColor* color);
