#pragma once
// The contour labels of each TIN: made along its contour lines while they are drawn, kept with the
// TIN and drawn in the overlay pass while labels are shown.
struct tinrec;
class ContourLabelSink;

// The TIN's label list as the sink of the contour drawing.
ContourLabelSink& tnContourLabelSink(tinrec& tin);
// Drops the labels of every TIN (the label or contour options changed) so the next drawing of the
// contours makes fresh ones.
void cnFreeAllTinContourLabels();
// Adds the TIN labels to the overlay pass (once per set of scene steps).
void tnInstallTinContourLabels();
