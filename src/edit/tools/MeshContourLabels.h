#pragma once
// Contour labels placed and deleted by hand on the 2D mesh, and its "Contour Labels" tool: in plan
// view a click places a label at the clicked point of the element under it, a click with Shift or
// Ctrl removes the label under it. Placed labels stay through new contour lines (see MeshContours.h).
#include "base/geom/Point3d.h"

struct meshrec;

// A label at the clicked point of the mesh, reading the value there or the nearest contour value; a
// beep when no element holds the point. The search starts at the element found last time.
void cnPlaceMeshContourLabel(meshrec& mesh, const IntPoint2d& screen);
// Deletes the mesh's label whose text box holds the clicked point, a placed one first; a beep when
// none does.
void cnDeleteMeshContourLabel(meshrec& mesh, const IntPoint2d& screen);
// Registers the tool's click handler; start-up calls it.
void edInstallMeshContourLabelTool();
