#pragma once
// Drawing the scene of the current graphics window: the build phase brings every display list up to
// date in a fixed order, the drawing pass replays the shown lists and draws the screen-space
// overlays on top. Drawing never changes whether the project counts as modified.

// Builds and draws; 1 when the pass was aborted (Escape or an OpenGL failure), else 0. Escape is
// dropped silently, the other failures are shown as warnings; the window is drawn in every case.
int dpDisplayAll();
// Draws the window from its lists as they stand, without building; 1 when aborted.
int dpRedrawDisplayLists();
// The overlay pass; throws DispException "Escape" when Escape is down after the drawing objects.
void dpiDrawOverlays();
// The contour-label lists of every kind, in the overlay pass's order.
void dpDisplayAllContourLabels(unsigned char force);
// The translucent lists (colour fills, texture maps), after every opaque list.
void dpDisplayTransparentLists(unsigned char force);
// The shown legend lists once more, above every overlay.
void dpCallLegendLists();

// dpDisplayAll on the UI thread, waited for; its result.
int dpUpdateDisplay();
using dpUpdateDisplayRoutine = int (*)();
dpUpdateDisplayRoutine dpGetUpdateDisplayRoutine();

