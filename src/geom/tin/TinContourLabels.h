#pragma once
// The contour labels of each TIN: made along its contour lines while they are drawn, placed and
// deleted by hand on the active TIN, kept with the TIN and drawn in the overlay pass while labels
// are shown.
#include "base/geom/Point3d.h"

struct tinrec;
class ContourLabelSink;

// The TIN's label list as the sink of the contour drawing.
ContourLabelSink& tnContourLabelSink(tinrec& tin);
// Drops the labels of every TIN (the label or contour options changed) so the next drawing of the
// contours makes fresh ones.
void cnFreeAllTinContourLabels();
// A label at the clicked point of the active TIN, reading the value there or the nearest contour
// value; a beep without an active TIN or a triangle under the point.
void cnPlaceTinContourLabel(const IntPoint2d& screen);
// Deletes the active TIN's label whose text box holds the clicked point; a beep when none does.
void cnDeleteTinContourLabel(const IntPoint2d& screen);
// Adds the TIN labels to the overlay pass (once per set of scene steps).
void tnInstallTinContourLabels();
