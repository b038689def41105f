/*
 * Builds iso-surfaces of the mesh's node values in stages that share isoBuild: load values and
 * positions by node id, hash the edges of the elements taking part, fit a gradient at the nodes,
 * then build the surface of one iso value at a time. isCreateIsoSurfaces runs the stages for the
 * flagged records and frees the shared tables afterwards. The loading, hashing and single-node
 * gradient steps also serve the plane sections of the mesh, so a change to them affects both uses.
 */
#include "geom/iso/MeshIsoSurfaces.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/SmallMatrices.h"
#include "core/geometry/TriList.h"
#include "data/NodeList.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/IsoCaps.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/MessageBoxes.h"

namespace {

bool elementTakesPart(const elementrec* e, int material) {
  // The option is read here rather than passed in, so it also restricts plane sections cut through
  // the mesh.
  if (isIsoOptions.visibleRegionOnly && !(e->flags & ELEMENT_SHOWN)) return false;
  return (e->flags & ELEMENT_ACTIVE) && (material == -1 || e->material == material);
}

}  // namespace

bool isiLoadMeshNodeData(meshrec& mesh) {
  isobuildstate& s = isoBuild;
  // The arrays are sized by the highest id, not by the node count, because id n is stored at slot
  // n - 1. Ids 1, 2 and 5 give five slots, those of 3 and 4 staying zero.
  int maxId = 0;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) maxId = std::max(maxId, n->id);
  try {
    s.values.assign(static_cast<size_t>(maxId), 0.0);
    s.positions.assign(static_cast<size_t>(maxId), Point3d{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isCreateIsoSurfaces");
    return false;
  }
  bool first = true;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    s.values[n->id - 1] = n->value;
    s.positions[n->id - 1] = {n->x, n->y, n->z};
    // The first node sets both ends of the range, so values lying wholly above or below 0 don't
    // stretch it to include 0.
    s.dataMin = first ? n->value : std::min<double>(s.dataMin, n->value);
    s.dataMax = first ? n->value : std::max<double>(s.dataMax, n->value);
    first = false;
  }
  double xmin, xmax, ymin, ymax, zmin, zmax;
  noGetNodeExtents(&mesh.nodes, xmin, xmax, ymin, ymax, zmin, zmax);
  s.boxMin = {xmin, ymin, zmin};
  s.boxSize = {xmax - xmin, ymax - ymin, zmax - zmin};
  return true;
}

bool isiHashElementEdges(meshrec& mesh, int material) {
  isobuildstate& s = isoBuild;
  const int count = mesh.elements.count;
  try {
    // Indexed by element id, hence lastId + 1; an element that is left out keeps its empty entry.
    s.table.assign(static_cast<size_t>(mesh.elements.lastId) + 1, isoedgelist{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiHashElementEdges");
    return false;
  }
  // From here on a failure frees the edge tables before returning, so isCreateIsoSurfaces has only
  // the node data left to release.
  if (!isiInitEdgeHashTable(count) || !isiInitEdgeAvailStack(count)) {
    isiFreeEdgeTables();
    return false;
  }
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!elementTakesPart(e, material)) continue;
    const isoshape* shape = isiShapeOfNodeCount(e->numNodes);
    if (!shape) {
      ouBeep();
      char text[96];
      std::snprintf(text, sizeof text, "Unsupported element encountered (%d nodes). Can't generate isosurface",
                    e->numNodes);
      utMessage(MSG_ERROR, text);
      isiFreeEdgeTables();
      return false;
    }
    isoedgelist& entry = s.table[e->id];
    for (int k = 0; k < shape->numEdges; ++k)
      entry.edges[k] =
          isiAddEdge(e->nodes[shape->edgeCorners[k][0]]->id, e->nodes[shape->edgeCorners[k][1]]->id, e->id);
    entry.count = shape->numEdges;
  }
  return true;
}

bool isiEstimateGradientsAtNode(noderec* node, int stamp) {
  isobuildstate& s = isoBuild;
  // Marking the node first keeps it out of its own neighbours, and marking each neighbour when met
  // counts it once although several elements share it. The stamp must therefore differ from the
  // marks left by earlier calls.
  node->mark = stamp;
  const Point3d& p = s.positions[node->id - 1];
  const double f = s.values[node->id - 1];
  struct offset {
    double dx, dy, dz, df, d2;
  };
  std::vector<offset> around;
  double farthest = 0.0;
  for (elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    for (int k = 0; k < e->numNodes; ++k) {
      noderec* n = e->nodes[k];
      if (!n || n->mark == stamp) continue;
      n->mark = stamp;
      const Point3d& q = s.positions[n->id - 1];
      const offset o{q.x - p.x, q.y - p.y, q.z - p.z, s.values[n->id - 1] - f, 0.0};
      around.push_back({o.dx, o.dy, o.dz, o.df, o.dx * o.dx + o.dy * o.dy + o.dz * o.dz});
      farthest = std::max(farthest, around.back().d2);
    }
  }
  if (around.size() < 3) {
    ouBeep();
    utMessage(MSG_ERROR, "Error in isiEstimateGradientsAtNode (Report error to TORB)");
    return true;
  }
  const double D = std::sqrt(farthest);
  double a[9] = {}, b[3] = {}, g[3] = {};
  for (const offset& o : around) {
    const double d = std::sqrt(o.d2);
    // A neighbour at the same place as the node would divide by zero in the weight.
    if (d <= 1e-20) continue;
    // The weight falls with distance and reaches 0 at the farthest neighbour. With D = 2, a
    // neighbour at 0.5 gets (1.5 / 1)^2 = 2.25, one at 1 gets 0.25 and one at 2 gets 0.
    const double w = ((D - d) / (d * D)) * ((D - d) / (d * D));
    const double v[3] = {o.dx, o.dy, o.dz};
    // Adds this neighbour to the normal equations a g = b, where g is the gradient that best
    // predicts df from the offset v; a is stored by rows.
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) a[r * 3 + c] += w * v[r] * v[c];
      b[r] += w * v[r] * o.df;
    }
  }
  // A singular fit leaves the zero gradient.
  s.gradients[node->id - 1] = mxSolve3x3(a, g, b) ? Point3d{g[0], g[1], g[2]} : Point3d{};
  return false;
}

bool isiEstimateGradientsAtNodes(meshrec& mesh) {
  try {
    isoBuild.gradients.assign(isoBuild.values.size(), Point3d{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiEstimateGradientsAtNodes");
    return false;
  }
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->mark = INT_MIN;
  // Each node gets its own stamp from ++stamp, the first being INT_MIN + 1, so none equals the
  // reset marks.
  int stamp = INT_MIN;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    // A node used by no element has no neighbours and would end the whole estimate, so it is
    // passed over.
    if (!n->elementUses) continue;
    if (isiEstimateGradientsAtNode(n, ++stamp)) return false;
  }
  return true;
}

bool isiEdgeCross(isoedgerec& edge, trilistrec* surface, double iso) {
  return isiStoreEdgeCrossing(edge, surface, iso, true);
}

int isiComputeEdgeCrossings(trilistrec* surface, double iso) {
  return isiComputeCrossings(surface, iso, isiEdgeCross, "isiComputeEdgeCrossings");
}

bool isiContourElement(const isoedgelist& entry, trilistrec* surface) {
  // The shape is found again from the edge count that the hashing stored in the entry.
  if (isiContourEdges(entry, *isiShapeOfEdgeCount(entry.count), surface)) return true;
  utOutOfMemory("isiContourElement");
  return false;
}

trilistrec* isiIsoSurface(double iso) {
  return isiBuildIsoSurface(iso, isiComputeEdgeCrossings, isiContourElement, "isiIsoSurface");
}

void isCreateIsoSurfaces() {
  meshrec& mesh = me3DMesh();
  isomodulestate& state = isIsoState;
  if (!state.allocated || !mesh.nodes.first || !(isiAnyIsoSurfaceDue() || isiAnyIsoCapDue())) return;
  if (!mesh.nodes.scalarDataSets.GetActive(false)) return;
  if (!isiLoadMeshNodeData(mesh)) return;
  if (isiAnyIsoSurfaceDue()) {
    if (!isiHashElementEdges(mesh, -1)) {
      isiFreeNodeData();
      return;
    }
    // A node with too few neighbours ends the estimate; the surfaces are still built from the
    // gradients found, the rest being zero.
    isiEstimateGradientsAtNodes(mesh);
    // The sizes agree once the gradient array has been allocated, even if the fit stopped early.
    // If the allocation failed, the records keep their old surfaces and their rebuild flags.
    const bool gradientsMade = isoBuild.gradients.size() == isoBuild.values.size();
    for (auto& r : state.surfaces) {
      if (!r->rebuild || !gradientsMade) continue;
      r->rebuild = 0;
      soFreeTriList(r->surface);
      // A record with an unset value loses its old surface and gets no new one.
      if (isIsoValueSet(r->value)) r->surface = isiIsoSurface(r->value);
    }
    isiFreeEdgeTables();
  }
  // The caps bring their own hashing function, so the surfaces' edge tables can go first, while
  // the node data stay loaded until the caps are done.
  if (isiAnyIsoCapDue()) isiRebuildCaps(isiHashElementFaceEdges, isiIsoCap);
  isiFreeNodeData();
  mdGet3DMeshDispOpts().isosurfaces.SetDirty(1);
  // The band volumes and the conversion to a cross section choose between mesh and grid by this.
  state.source = kIsoFromMesh;
}
