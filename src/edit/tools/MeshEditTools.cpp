#include "edit/tools/MeshEditTools.h"

#include "base/Messages.h"
#include "core/prefs/Preferences.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/edit/ElementPicking.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/MeshNodeNeighbors.h"
#include "geom/mesh/edit/NodeCreation.h"
#include "geom/mesh/record/MeshRecord.h"

bool meCreateNode2D(meshrec& mesh, double x, double y) {
  const Mesh2DPreferences& prefs = prefsrec().mesh2d;
  meNodeOptions options;
  options.interpolateZ = prefs.interpolateZOnInterior;
  options.defaultZ = prefs.defaultZ;
  options.promptForZ = prefs.promptForZ == 1;
  options.insertIntoMesh = prefs.insertNodesIntoTriangulation;
  options.checkCoincident = prefs.checkForCoincidentNodes;
  noderec* existing = nullptr;
  const bool handled = meiCreateNode2D(mesh, x, y, options, &existing);
  // The node selection was cleared and holds the new node if one was made: the coordinate bar follows.
  seSetSelectionChanged(1);
  if (handled) return true;
  // The user sees which node blocks the click while its warning is up.
  if (existing) meiDrawNodeHighlighted(*existing, mesh.moduleKind);
  return false;
}

void edMeshEditClick(int tool, int x, int y) {
  if (maGetViewMode() != kViewPlan) return;
  Point3d world;
  if (maScreenToWorld({x, y}, &world) != 0) return;
  meshrec& mesh = me2DMesh();
  const double pixelsPerUnit = maGetScaleX();
  if (tool == kToolCreate2DMeshNodes) {
    // A refused node leaves the mesh as it was.
    if (!meCreateNode2D(mesh, world.x, world.y)) return utMessage(MSG_WARNING, "Node already exists at that location.");
  } else if (tool == kToolMergeSplit2DMeshElements) {
    meSplitOrMergeAtPoint(mesh, world.x, world.y, pixelsPerUnit);
  } else if (tool == kToolSwap2DMeshEdges) {
    meSwapEdgeAtPoint(mesh, world.x, world.y, pixelsPerUnit, meActiveIsElevation(mesh));
  }
  meFinishMeshEdit(mesh);
}
