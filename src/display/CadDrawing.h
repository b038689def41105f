#pragma once
// The CAD drawing in the graphics window: its model space drawn over the scene in the current view,
// and its extents, taken from the entities of the layers that are not frozen.

// Draws the drawing into the current graphics window; false (nothing drawn) without CAD data, with
// its display off, or in a view that is neither the plan view nor at z magnification 1.
bool dxDrawCADData();
// False without CAD data, when no layer is visible, or when the drawing cannot be shown in the
// current view; an empty drawing gives six zeros.
bool dxGetCADExtents(double* xmin, double* xmax, double* ymin, double* ymax, double* zmin, double* zmax);
// The next drawing starts afresh (after the layers changed).
void dxRequestCADRegen();
// Follows the window's size: a new size marks the extents for recomputing.
void dxiSetUpCADView();
void dxiComputeCADExtents();
// Forgets the window state kept for the drawing (the CAD data went or was replaced).
void dxiResetCADView();
