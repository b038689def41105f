/*
 * Fills in the stored ratio and the active TIN's list where the caller gave none, then selects
 * each triangle the peel hands over. The early returns come before the wait cursor goes up, so
 * each turning on is matched by the turning off at the end.
 */
#include "edit/selection/BoundaryTriangles.h"

#include "base/Messages.h"
#include "core/prefs/Preferences.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "wingui/draw/Primitives2D.h"

void seSelectBoundaryTriangles(int flags, double ratio, trianglelistrec* triangles) {
  if (ratio == SE_STORED_BOUNDARY_RATIO) ratio = prefsrec().tins.minLengthRatio;
  if (!triangles) {
    tinrec* tin = tnGetActiveTin();
    if (!tin) return;
    triangles = &tin->triangles;
  }
  if (!triangles->head) return;
  utWaitCursor(1);
  // Cleared first so that the test after the peel tells whether this call changed the selection.
  seSetSelectionChanged(0);
  trPeelThinBoundaryTriangles(
      ratio, *triangles,
      [flags](tintrianglerec* t) { return seInsertTriangleIntoSelectedTriangles(t, flags & SE_NO_DRAW); },
      (flags & SE_STOP_AT_TAGS) != 0);
  if (seGetSelectionChanged() && !(flags & SE_NO_DRAW)) drFlush();
  utWaitCursor(0);
}
