#pragma once
// The TIN markers of the "Select TINs" tool: a triangle at each TIN's centroid with the TIN's name
// below it, "A" inside the active TIN's triangle, and the exclusive-or look of a selected TIN's marker.
// Drawn in screen pixels straight to the current window, over the scene.
#include "wingui/draw/Colors.h"

struct tinrec;

// The triangle (line width 3) and the name, centred 19 pixels below the centroid on a box of the
// background colour, in the colour given; "A" in the triangle when the TIN is the active one and has
// its explorer node.
void dpDrawTinMarker(const tinrec& tin, const drColor& color);
// Stores every TIN's centroid, then draws every TIN's marker in its material's colour.
void dpDrawTinMarkers();
// Every TIN's marker in the background colour: what leaving "Select TINs" draws.
void dpEraseTinMarkers();
// The selected look: the triangle and the name, without the box, in the highlight state (entered here
// with the flag, else the caller's).
void dpHighlightTinMarker(const tinrec& tin, bool xorFlag);

// The markers and the selected TINs' highlights become the overlays of "Select TINs".
void tnInstallTinMarkers();
