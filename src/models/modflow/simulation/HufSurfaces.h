#pragma once
// Editing one surface (top or thickness) of a hydrogeologic unit in the array editor.
#include <string>

struct mfcolumnarray;

// The surface's values over the grid's rows and columns with its constant, shown as one layer; a
// surface not yet sized to the grid starts at its constant. On OK the values and the constant are
// taken back and the MODFLOW data marked modified; true then. While a stored HUF set is active the
// surface is only shown.
bool mfEditHUFUnitSurface(mfcolumnarray& values, double& constant, const std::string& title);
