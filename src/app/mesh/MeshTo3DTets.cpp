/*
 * Builds a 3D mesh of tetrahedra in layers under the triangles of the 2D mesh, between two of its
 * node datasets. meMeshTo3DTets checks the 2D mesh, asks about the old 3D mesh, runs the installed
 * dialog and checks its choices, and each of these can end the command while the old 3D mesh is
 * still whole. Only then does it delete that mesh, read the surfaces, work out a layer count per
 * node and build.
 */
#include "app/mesh/MeshTo3DTets.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tree/Questions.h"
#include "geom/mesh/convert/LayeredTets.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Being local to the function, the dialog is constructed on first use, so it can be set at
// start-up whatever order the globals are initialized in.
MeshTo3DTetsDialog& dialog() {
  static MeshTo3DTetsDialog installed;
  return installed;
}

// The first time step's values, one per node; empty when they cannot be read or are too few.
std::vector<float> nodeValues(functionrec* dataset, int nodes) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  // Extra values are accepted; too few empty the whole vector, so a caller need only test for
  // empty.
  if (!dataset->GetScalarValues(0, values, active) || static_cast<int>(values.size()) < nodes) values.clear();
  return values;
}

bool only2DTrianglesWithoutGaps(const meshrec& mesh) {
  // The highest id equals the count only when no id is skipped: ids 1, 2, 4 give 4 against 3
  // nodes.
  if (mesh.nodes.maxNodeId != mesh.nodes.numNodes) {
    utMessage(MSG_ERROR, std::string("There are gaps in the 2D mesh node numbering. You must ") +
                             "renumber your 2D mesh before selecting this command.");
    return false;
  }
  if (!mesh.elements.head) {
    utMessage(MSG_ERROR, "You must have elements to execute this command. Aborting.");
    return false;
  }
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes > 3) {
      utMessage(MSG_ERROR, std::string("All elements must be linear triangles to use this command.") + " Aborting.");
      return false;
    }
  return true;
}

bool twoDistinctSurfaces(const MeshTo3DTetsChoices& choices) {
  if (!choices.top || !choices.bottom) {
    utMessage(MSG_WARNING, "Both the top and bottom surface must be defined. Aborting.");
    return false;
  }
  // Compares the datasets themselves, not their values.
  if (choices.top == choices.bottom) {
    utMessage(MSG_WARNING, std::string("The top data set is identical to the bottom data set.") +
                               " Choose two unique data set to create a 3D mesh. Aborting.");
    return false;
  }
  return true;
}

}  // namespace

void meSetMeshTo3DTetsDialog(MeshTo3DTetsDialog installed) { dialog() = std::move(installed); }

void meMeshTo3DTets() {
  const meshrec& mesh2D = me2DMesh();
  if (!only2DTrianglesWithoutGaps(mesh2D)) return;
  if (me3DMesh().nodes.numNodes > 0) {
    bool yes = false;
    utAskYesNo(MSG_WARNING, "This will delete all 3D mesh data. Continue?", &yes, nullptr);
    if (!yes) return;
  }
  MeshTo3DTetsChoices choices;
  // Calling an empty std::function throws, so it is tested before the call.
  if (!dialog() || !dialog()(choices)) return;
  setProjectModifiedFlags(1, 1);
  if (!twoDistinctSurfaces(choices)) return;

  daDelete3DMeshData();
  const int nodes = mesh2D.nodes.numNodes;
  const std::vector<float> top = nodeValues(choices.top, nodes);
  const std::vector<float> bottom = nodeValues(choices.bottom, nodes);
  std::vector<int> counts;
  // A constant count below 1 becomes one layer. Layering by depth needs both surfaces; if either
  // could not be read, counts stays empty.
  if (choices.layering == 0)
    counts.assign(static_cast<std::size_t>(nodes), std::max(choices.layers, 1));
  else if (!top.empty() && !bottom.empty())
    counts = meLayerCountsByDepth(mesh2D, top, bottom, choices.maxThickness);
  meBuildLayeredTetMesh(mesh2D, counts, top, bottom);
  mdSet3DMeshDispAttsChanged(true);
  drRequestRedraw(0);
}
