/*
 * Places and deletes contour labels of the 2D mesh by hand. The tool handler filters the clicks
 * and passes the window point on. Placing turns it into a world point, finds the element there and
 * reads the value from that element's plane; deleting searches the label lists. Both change the
 * one cache that md2DMeshContours returns.
 */
#include "edit/tools/MeshContourLabels.h"

#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabelEditing.h"
#include "display/contour/ContourOptionSlots.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMeshContourLabelsViewPlan = 2;

void contourLabelTool(int, MouseToolEvent event, int x, int y) {
  meshrec& mesh = me2DMesh();
  if (event.button != 1 || maGetViewMode() != kMeshContourLabelsViewPlan || mesh.nodes.numNodes == 0) return;
  if (event.shift || event.control)
    cnDeleteMeshContourLabel(mesh, {x, y});
  else
    cnPlaceMeshContourLabel(mesh, {x, y});
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

}  // namespace

void cnPlaceMeshContourLabel(meshrec& mesh, const IntPoint2d& screen) {
  Point3d point;
  maScreenToWorld(screen, &point);
  mehandle element;
  bool notFound = true;
  meFindElementAtPoint(mesh.elements, &element, point.x, point.y, &notFound);
  // Must come before the element is used: the height and plane calls below need one that was
  // found.
  if (notFound || !element.element) return ouBeep();
  point.z = meHandleZAtPoint(element, point.x, point.y);
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  meHandleValuePlane(element, &a, &b, &c, &d);
  // A plane standing on its edge in plan gives the value of its first corner.
  Point3d corners[3];
  meHandleCornersWithValues(element, corners);
  // Solves a·x + b·y + c·value + d = 0 for the value: a = -2, b = 0, c = 1, d = -5 at x = 3 gives
  // 11. The test for c = 0 avoids a division by zero.
  const double value = c == 0.0 ? corners[0].z : -(a * point.x + b * point.y + d) / c;
  cnMakeContourOptionsCurrent(k2DMeshContourSlot);
  cniPlaceLabel(point, value, cniContourValuesOfSlot(k2DMeshContourSlot), md2DMeshContours().placed,
                "cnPlaceMeshContourLabel");
}

void cnDeleteMeshContourLabel(meshrec& mesh, const IntPoint2d& screen) {
  MeshContourCache& labels = md2DMeshContours();
  // The second list is searched only when the first had no hit; a mesh without elements beeps at
  // once.
  if (!mesh.elements.head || (!cniDeleteLabelAt(screen, labels.placed) && !cniDeleteLabelAt(screen, labels.labels)))
    ouBeep();
}

void edInstallMeshContourLabelTool() { edAddModuleToolHandler({kTool2DMeshContourLabels}, contourLabelTool); }
