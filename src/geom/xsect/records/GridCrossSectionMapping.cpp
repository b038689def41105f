#include "geom/xsect/records/GridCrossSectionMapping.h"

#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Planes.h"
#include "core/geometry/TriList.h"
#include "data/DataSetList.h"
#include "data/tools/CrossSection.h"
#include "data/tools/CrossSectionInterpolation.h"
#include "geom/xsect/records/XSection.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr const char* ROUTINE = "fnMapFunctionToGridXSections";
constexpr int CELL_FACES = 6;

// The grid as one mapping run sees it: moved by its centre's x and y.
struct GridFrame {
  const EXSectGrid& grid;
  Point3d shift;
  double tol;
  bool splitFaces;

  Point3d NodeAt(int id) const {
    const Point3d p = grid.GetNodeLocation(id);
    return {p.x - shift.x, p.y - shift.y, p.z - shift.z};
  }
  bool IsNode(int id) const { return id >= 1 && id <= grid.NumNodes(); }
};

// The corners of the cell face that holds the point.
struct CellFace {
  std::array<int, 4> ids;
  Point3d corners[4];
};

bool onPlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p, double tol) {
  return std::fabs(gmDistanceToPlane(a, b, c, p)) <= tol;
}

// Top and bottom faces may be warped: in split mode each of the four triangles around the centre
// counts. Other faces count by the plane of their first three corners.
bool faceHolds(const Point3d q[4], bool split, const Point3d& p, double tol) {
  if (!split) return onPlane(q[0], q[1], q[2], p, tol);
  const Point3d m{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4,
                  (q[0].z + q[1].z + q[2].z + q[3].z) / 4};
  return onPlane(q[3], q[0], m, p, tol) || onPlane(q[0], q[1], m, p, tol) || onPlane(q[1], q[2], m, p, tol) ||
         onPlane(q[2], q[3], m, p, tol);
}

// Faces are tried from the hint (0 when unknown) up to the last; the hint is not updated.
bool fniFindGridCellFace(const GridFrame& frame, int cell, const Point3d& point, int faceHint, CellFace& found) {
  if (cell < 1 || cell > frame.grid.NumCells()) return false;
  for (int face = faceHint < 0 ? 0 : faceHint; face < CELL_FACES; ++face) {
    found.ids = frame.grid.GetCellFaceNodes(cell, face);
    bool known = true;
    for (int i = 0; i < 4 && known; ++i) {
      known = frame.IsNode(found.ids[i]);
      if (known) found.corners[i] = frame.NodeAt(found.ids[i]);
    }
    if (known && faceHolds(found.corners, frame.splitFaces && face >= 4, point, frame.tol)) return true;
  }
  return false;
}

double fniGridXSectScalarAt(const GridFrame& frame, int cell, const std::vector<double>& nodeValues,
                            const Point3d& point, int faceHint, bool& failed) {
  CellFace face;
  if (!fniFindGridCellFace(frame, cell, point, faceHint, face)) {
    ouBeep();
    utMessage(MSG_ERROR,
              "Error: Grid elevations do not match those on the cross section. "
              "You will need to recreate the cross sections with the current grid.");
    failed = true;
    return 0.0;
  }
  double values[4];
  for (int i = 0; i < 4; ++i) values[i] = nodeValues[face.ids[i] - 1];
  double value = 0.0;
  fniQuadInterp(face.corners, values, point, frame.tol, value);
  return value;
}

Point3d fniGridXSectVectorAt(const GridFrame& frame, int cell, const std::vector<Point3d>& nodeVectors,
                             const Point3d& point, int faceHint) {
  CellFace face;
  if (!fniFindGridCellFace(frame, cell, point, faceHint, face)) {
    ouBeep();
    utMessage(MSG_ERROR, "Error: Cross section vertex does not correspond to cell");
    return {};
  }
  // One inactive corner leaves the face without a vector, wherever on it the vertex lies.
  for (int i = 0; i < 4; ++i)
    if (!frame.grid.IsNodeActive(face.ids[i])) return {};
  double weights[4], sum = 0.0;
  for (int i = 0; i < 4; ++i) {
    const Point3d& c = face.corners[i];
    const double d2 =
        (point.x - c.x) * (point.x - c.x) + (point.y - c.y) * (point.y - c.y) + (point.z - c.z) * (point.z - c.z);
    // A vertex on a corner node takes that node's vector.
    if (d2 == 0.0) return nodeVectors[face.ids[i] - 1];
    weights[i] = 1.0 / d2;
    sum += weights[i];
  }
  Point3d v;
  for (int i = 0; i < 4; ++i) {
    const Point3d& n = nodeVectors[face.ids[i] - 1];
    const double w = weights[i] / sum;
    v = {v.x + w * n.x, v.y + w * n.y, v.z + w * n.z};
  }
  return v;
}

// Calls visit(part, vertex index, vertex moved into the frame) for every vertex of every grid
// cross section, after giving the part its value array; false on an allocation failure.
template <typename Visit>
bool forEachGridVertex(xsectrec* sections, const GridFrame& frame, bool vectors, Visit visit) {
  for (xsectrec* section = sections; section; section = section->next) {
    if (section->sourceKind != XSECT_GRID) continue;
    for (xlayerrec* layer = section->layers; layer; layer = layer->next) {
      if (!layer->sectionList) continue;
      trilistrec& part = *layer->sectionList;
      if (!fniEnsureLayerValues(part, vectors, ROUTINE)) return false;
      for (std::size_t v = 0; v < part.points.size(); ++v) {
        const Point3d& p = part.points[v];
        visit(part, v, Point3d{p.x - frame.shift.x, p.y - frame.shift.y, p.z});
      }
    }
  }
  return true;
}

int cellOf(const trilistrec& part, std::size_t v) { return v < part.elementIds.size() ? part.elementIds[v] : 0; }
int hintOf(const trilistrec& part, std::size_t v) { return v < part.pointFlags.size() ? part.pointFlags[v] : -1; }

}  // namespace

void fnMapFunctionToGridXSections(EXSectGrid& grid, xsectrec* sections) {
  functionlisttype& scalars = grid.GetScalarDataSetList();
  scalars.GetActive(true);
  const std::array<int, 3> dims = grid.GetDimensions();
  if (grid.NumCells() < 1 || dims[0] == 0 || dims[1] == 0 || dims[2] == 0 || !sections) return;

  const Point3d centre = grid.GetCentre();
  const Point3d extent = grid.GetExtent();
  const GridFrame frame{
      grid, {centre.x, centre.y, 0.0}, 1e-6 * std::hypot(extent.x, extent.y, extent.z), grid.IsFaceSplitMode()};
  const int numNodes = grid.NumNodes();
  try {
    if (scalars.head()) {
      std::vector<double> values(numNodes);
      for (int id = 1; id <= numNodes; ++id) values[id - 1] = grid.GetNodeValue(id);
      bool failed = false;
      const bool mapped = forEachGridVertex(sections, frame, false, [&](trilistrec& part, std::size_t v, Point3d p) {
        part.pointValues[v] =
            failed ? 0.0 : fniGridXSectScalarAt(frame, cellOf(part, v), values, p, hintOf(part, v), failed);
      });
      if (!mapped) return;
    }
    if (grid.GetVectorDataSetList().head()) {
      std::vector<Point3d> vectors(numNodes);
      for (int id = 1; id <= numNodes; ++id) {
        const EVector3f n = grid.GetNodeVector(id);
        vectors[id - 1] = {n.x, n.y, n.z};
      }
      forEachGridVertex(sections, frame, true, [&](trilistrec& part, std::size_t v, Point3d p) {
        part.pointVectors[v] = fniGridXSectVectorAt(frame, cellOf(part, v), vectors, p, hintOf(part, v));
      });
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(ROUTINE);
  }
}
