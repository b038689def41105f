#pragma once
// Contour labels placed and deleted by hand with the contour-label tool. The object kinds find the
// clicked point on their object and the value there; what the label then says, and which label a
// click deletes, is decided here for every kind alike.
#include "base/geom/Point3d.h"

struct contourlabelrec;
#include "display/contour/ContourOptions.h"

// The contour options of the slot with values in use: computed from the data when no drawing has
// derived them yet.
EContourOptions cniContourValuesOfSlot(int slot);
// The value of options' values in use nearest to value; of two equally near the lower. False when
// there is no value.
bool cniNearestContourValue(double value, const EContourOptions& options, double& nearest);
// A label at point reading, by the "Placement" option, the value there or the nearest contour value
// of options; added unless a label sits at that point already. False when nothing was placed (no
// contour value, a label there, or out of memory reported with routine).
bool cniPlaceLabel(const Point3d& point, double valueThere, const EContourOptions& options, contourlabelrec*& head,
                   const char* routine);
// The first label, in list order, whose text box (automatic digits, label font, centred on its
// midpoint's pixel) holds the clicked pixel, edges included: unlinked, its box filled with the
// background colour, freed. False when no box holds the pixel.
bool cniDeleteLabelAt(const IntPoint2d& click, contourlabelrec*& head);
