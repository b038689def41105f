/*
 * Cuts a model with a plane by replacing the loaded node values with the plane function and
 * building its surface for the value 0. Both cutters keep the same order: load the nodes,
 * overwrite the values, hash the edges, spread one gradient over all nodes, build, and free the
 * shared isoBuild tables.
 */
#include "geom/iso/PlaneSections.h"

#include <algorithm>
#include <climits>

#include "base/Messages.h"
#include "data/GridNodes.h"
#include "data/NodeList.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/MeshIsoSurfaces.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// The node values become the plane function; its range takes in 0, the value cut.
void loadPlaneFunction(double a, double b, double c, double d) {
  isobuildstate& s = isoBuild;
  // Starting from 0 keeps the cut value inside the range: values 1 to 4 give the range 0 to 4,
  // while -2 to 3 stays as it is.
  s.dataMin = s.dataMax = 0.0;
  for (size_t n = 0; n < s.positions.size(); ++n) {
    const Point3d& p = s.positions[n];
    s.values[n] = d + a * p.x + b * p.y + c * p.z;
    s.dataMin = std::min(s.dataMin, s.values[n]);
    s.dataMax = std::max(s.dataMax, s.values[n]);
  }
}

void freeSectionTables() {
  isiFreeEdgeTables();
  isiFreeNodeData();
}

}  // namespace

trilistrec* isDefineGridCrossSection(double a, double b, double c, double d, int material) {
  if (orGetOrthoMode()) {
    utMessage(MSG_ERROR, "Iso-surfaces aren't supported in ortho mode");
    return nullptr;
  }
  if (!isiLoadGridNodeData()) return nullptr;
  loadPlaneFunction(a, b, c, d);
  if (!isiHashGridCellEdges(material) || !isiEstimateGradientsAtIsosurfaceCellNodes()) {
    freeSectionTables();
    return nullptr;
  }
  // A plane function has one gradient: that of the first active node serves every node.
  const gridrec& g = ge3DGrid();
  for (size_t n = 0; n < g.nodes.size(); ++n) {
    if (!(g.nodes[n]->flags & GRID_NODE_ACTIVE)) continue;
    std::fill(isoBuild.gradients.begin(), isoBuild.gradients.end(), isoBuild.gradients[n]);
    break;
  }
  trilistrec* section = isiIsoSurfaceFromGrid(0.0);
  freeSectionTables();
  return section;
}

trilistrec* isDefineMeshCrossSection(double a, double b, double c, double d, int material) {
  meshrec& mesh = me3DMesh();
  if (!isiLoadMeshNodeData(mesh)) return nullptr;
  // Has to follow the load, which fills in the positions used here and writes the node values that
  // are replaced.
  loadPlaneFunction(a, b, c, d);
  if (!isiHashElementEdges(mesh, material)) {
    freeSectionTables();
    return nullptr;
  }
  noderec* first = nullptr;
  for (noderec* n = mesh.nodes.first.get(); n && !first; n = n->next.get())
    if (n->elementUses) first = n;
  // With the marks at INT_MIN, no neighbour already carries the INT_MAX stamp used below, so none
  // is skipped as visited.
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->mark = INT_MIN;
  if (!first) {
    utMessage(MSG_ERROR, "Cannot cut cross section without any elements.");
    freeSectionTables();
    return nullptr;
  }
  isoBuild.gradients.assign(isoBuild.values.size(), Point3d{});
  if (isiEstimateGradientsAtNode(first, INT_MAX)) {
    freeSectionTables();
    return nullptr;
  }
  // The plane function changes by (a, b, c) everywhere, so this single fit replaces the pass over
  // all nodes that ordinary iso-surfaces need.
  std::fill(isoBuild.gradients.begin(), isoBuild.gradients.end(), isoBuild.gradients[first->id - 1]);
  trilistrec* section = isiIsoSurface(0.0);
  freeSectionTables();
  return section;
}
