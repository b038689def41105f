/*
 * Answers how far the target of an interpolation reaches, given its module kind. targetExtents
 * sends the kind to a helper for the active TIN, a mesh or a grid, each of which returns false
 * when its object is absent or empty. The installed function is called later, by the
 * natural-neighbour code, so it reads the objects as they are at that time. The extents are
 * meaningful only when the answer is true.
 */
#include "app/scatter/InterpolationTargetExtents.h"

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexList.h"

namespace {

bool tinExtents(nbTargetExtents& extents) {
  const tinrec* tin = tnGetActiveTin();
  // An existing TIN without vertices has no extents, so it is treated like a missing one.
  if (!tin || !tin->vertices.head) return false;
  vrGetXYZExtents(tin->vertices, extents.min, extents.max);
  return true;
}

bool meshExtents(const meshrec& mesh, nbTargetExtents& extents) {
  if (mesh.nodes.numNodes == 0) return false;
  noGetNodeExtents(&mesh.nodes, extents.min.x, extents.max.x, extents.min.y, extents.max.y, extents.min.z,
                   extents.max.z);
  return true;
}

// Every node of the grid, so a rotated grid is covered whole.
bool gridExtents(bool is2D, nbTargetExtents& extents) {
  const gridrec& grid = geGrid(is2D);
  if (!grid.exists()) return false;
  nbWindow box;
  // Node ids run from 1 to NumNodes() inclusive; starting at 0 or stopping one short would ask for
  // a wrong node or leave out the last.
  for (int id = 1; id <= grid.NumNodes(); ++id) {
    Point3d p;
    is2D ? geGet2DNodeLocation(&p, id) : geGet3DNodeLocation(&p, id);
    box.include(p);
  }
  extents = {box.min, box.max};
  // A grid that yields no nodes leaves the box empty; the false result keeps its unset corners
  // from being used.
  return !box.empty;
}

bool targetExtents(int targetKind, nbTargetExtents& extents) {
  switch (targetKind) {
    case 0: return tinExtents(extents);
    case 3: return meshExtents(me2DMesh(), extents);
    case 6: return meshExtents(me3DMesh(), extents);
    case kGridModule2D: return gridExtents(true, extents);
    case kGridModule3D: return gridExtents(false, extents);
    default: return false;  // the set itself, or nothing
  }
}

}  // namespace

void sciInstallInterpolationTargetExtents() { nbSetTargetExtentsSource(targetExtents); }
