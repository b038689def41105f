#pragma once
// "Select Solids": a solid is picked and boxed by its centre, and shown selected by a square around
// that centre drawn in exclusive-or. The selected-solid list itself belongs to the solid records.

#include "base/geom/Point3d.h"

struct solidrec;

// Selects the solid, or unselects a selected one only with mayUnselect, drawing its square; a
// selection list that cannot grow is reported out of memory and leaves the solid as it was.
void seToggleSolid(solidrec* solid, bool mayUnselect);
// Flips the solid picked at the click (asking among coincident ones); answers it, or null.
solidrec* sePickSolid(int x, int y);
// Tracks a box; true when it was a click (or there is no solid), else adds the solids whose centre
// lies in it (bounds included). A box never unselects.
bool seDragSelectSolids(int x, int y);
// Adds the solids whose centre lies strictly inside the screen polygon.
void seSelectSolidsInPoly(const IntPoint2d* screen, int count);
// Adds every solid; the redraw shows them.
void seSelectAllSolids();
int seCountSelectedSolids();

// Pixels from a solid marker's centre down to its name's centre.
inline constexpr int kSolidLabelDrop = 20;
// The marker's 20-pixel square outline, line width 3, around the screen point.
void dpDrawSolidSquare(double x, double y);
// The selected look of a solid: the square around its centre and its name.
void dpHighlightSolidMarker(const solidrec& solid, bool xorFlag);
// The selected solids' squares become the feedback of "Select Solids"; start-up calls it.
void seInstallSolidSelectionHighlights();
