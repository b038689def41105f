/*
 * Interpolates the mesh's node values at the vertices of its cross sections. The entry function
 * takes one snapshot of the nodes, works out a centre and a tolerance from their bounding box,
 * then runs a scalar pass and a vector pass over the section list. Each pass first builds a table
 * of centred nodes by id. For each vertex it then fetches the element's node ids, picks the face
 * list by their number and interpolates on the first face that accepts the point. The face found
 * in the scalar pass is kept with the vertex and speeds up the vector pass.
 */
#include "geom/xsect/records/MeshCrossSectionMapping.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/DataSetList.h"
#include "data/tools/CrossSection.h"
#include "data/tools/CrossSectionInterpolation.h"
#include "geom/xsect/records/XSection.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr const char* MESH_CROSS_SECTION_MAPPING_ROUTINE = "fnMapFunctionToMeshXSections";

// A triangle leaves corner[3] at 0; loops stop at count, so that slot is not read.
struct Face {
  int count;
  int corner[4];  // indices into the element's node order
};

// Faces of the tetrahedron, prism and hexahedron by node index.
const Face TETRAHEDRON[] = {{3, {1, 2, 3}}, {3, {0, 2, 3}}, {3, {0, 1, 3}}, {3, {0, 1, 2}}};
// Quadrilaterals list their corners going round the face: {0, 1, 4, 3} follows edge 0-1, crosses
// to 4 and comes back over 3. A face's position in its array is also what the vertex hints store,
// so reordering the faces changes what existing hints mean.
const Face PRISM[] = {{3, {0, 1, 2}}, {3, {3, 4, 5}}, {4, {0, 1, 4, 3}}, {4, {1, 2, 5, 4}}, {4, {2, 0, 3, 5}}};
const Face HEXAHEDRON[] = {{4, {0, 3, 2, 1}}, {4, {4, 5, 6, 7}}, {4, {0, 1, 5, 4}},
                           {4, {1, 2, 6, 5}}, {4, {2, 3, 7, 6}}, {4, {3, 0, 4, 7}}};

struct FaceList {
  const Face* faces = nullptr;
  int count = 0;
};

// A node count other than 4, 6 or 8 gives a null list, which the caller turns into a zero value
// without a message.
FaceList facesOf(std::size_t nodeCount) {
  switch (nodeCount) {
    case 4:
      return {TETRAHEDRON, 4};
    case 6:
      return {PRISM, 5};
    case 8:
      return {HEXAHEDRON, 6};
    default:
      return {};
  }
}

// The mesh's nodes by id, moved so that the centre of their bounding box lies at the origin.
template <typename Value>
struct NodeTable {
  std::vector<Point3d> positions;  // index id; ids that no node has stay unknown
  std::vector<Value> values;
  std::vector<bool> known;

  bool Lookup(int id, Point3d& position, Value& value) const {
    if (id < 0 || id >= static_cast<int>(known.size()) || !known[id]) return false;
    position = positions[id];
    value = values[id];
    return true;
  }
};

double scalarOf(const XSectMeshNode& n) { return n.value; }
Point3d vectorOf(const XSectMeshNode& n) { return {n.vector.x, n.vector.y, n.vector.z}; }

// The table is indexed directly by id, so its size follows the highest id: nodes 1, 2 and 5 give
// six entries with 0, 3 and 4 unknown. Ids below 1 are skipped, and of two nodes with one id the
// later wins.
template <typename Value, typename Read>
NodeTable<Value> tableOf(const std::vector<XSectMeshNode>& nodes, const Point3d& centre, Read read) {
  int maxId = 0;
  for (const XSectMeshNode& n : nodes) maxId = std::max(maxId, n.id);
  NodeTable<Value> table;
  table.positions.resize(maxId + 1);
  table.values.resize(maxId + 1);
  table.known.assign(maxId + 1, false);
  for (const XSectMeshNode& n : nodes) {
    if (n.id < 1) continue;
    table.positions[n.id] = {n.position.x - centre.x, n.position.y - centre.y, n.position.z - centre.z};
    table.values[n.id] = read(n);
    table.known[n.id] = true;
  }
  return table;
}

// False means either that the point is not on the face or that a corner has no known node; the
// search then simply goes on with the next face.
template <typename Value>
bool faceValue(const Face& face, const std::vector<int>& element, const NodeTable<Value>& table, const Point3d& point,
               double tol, Value& value) {
  Point3d corners[4];
  Value values[4];
  for (int i = 0; i < face.count; ++i) {
    if (!table.Lookup(element[face.corner[i]], corners[i], values[i])) return false;
  }
  return face.count == 3 ? fniTriangleInterp(corners, values, point, tol, value)
                         : fniQuadInterp(corners, values, point, tol, value);
}

// The value at a point on the surface of an element: the hinted face first, then every face in
// order. Tetrahedra and prisms remember the face that held the point.
template <typename Value>
Value elementValueAt(const std::vector<int>& element, const NodeTable<Value>& table, const Point3d& point,
                     int& faceHint, double tol) {
  const FaceList faces = facesOf(element.size());
  if (!faces.faces) return Value{};
  Value value{};
  // The range check guards against an unset hint such as -1. A hint that fails costs one extra
  // test, since the loop below tries all faces again.
  if (faceHint >= 0 && faceHint < faces.count && faceValue(faces.faces[faceHint], element, table, point, tol, value)) {
    return value;
  }
  for (int f = 0; f < faces.count; ++f) {
    if (!faceValue(faces.faces[f], element, table, point, tol, value)) continue;
    // For a prism vertex on face 3 the scalar pass stores 3, and the vector pass tests that face
    // first.
    if (element.size() != 8) faceHint = f;
    return value;
  }
  ouBeep();
  utMessage(MSG_ERROR, "Error: Cross section vertex does not correspond to element");
  return Value{};
}

// Declared without a body: a value type other than the two below fails to link.
template <typename Value>
std::vector<Value>& layerValues(trilistrec& list);
template <>
std::vector<double>& layerValues<double>(trilistrec& list) {
  return list.pointValues;
}
template <>
std::vector<Point3d>& layerValues<Point3d>(trilistrec& list) {
  return list.pointVectors;
}

// One pass over the mesh cross sections; false when it stopped on an allocation failure.
template <typename Value>
bool mapSections(const EXSectMesh& mesh, xsectrec* sections, const NodeTable<Value>& table, const Point3d& centre,
                 double tol) {
  const bool vectors = std::is_same_v<Value, Point3d>;
  for (xsectrec* section = sections; section; section = section->next) {
    if (section->sourceKind != XSECT_MESH) continue;
    for (xlayerrec* layer = section->layers; layer; layer = layer->next) {
      if (!layer->sectionList) continue;
      trilistrec& part = *layer->sectionList;
      if (!fniEnsureLayerValues(part, vectors, MESH_CROSS_SECTION_MAPPING_ROUTINE)) return false;
      std::vector<Value>& out = layerValues<Value>(part);
      for (std::size_t v = 0; v < part.points.size(); ++v) {
        const Point3d& p = part.points[v];
        const Point3d local{p.x - centre.x, p.y - centre.y, p.z - centre.z};
        // Vertices beyond the stored flags get a throwaway hint, and those beyond the stored
        // element ids get element 0, which has no nodes and so yields 0.
        int unused = -1;
        int& hint = v < part.pointFlags.size() ? part.pointFlags[v] : unused;
        const int element = v < part.elementIds.size() ? part.elementIds[v] : 0;
        out[v] = elementValueAt(mesh.GetElementNodes(element), table, local, hint, tol);
      }
    }
  }
  return true;
}

}  // namespace

void fnMapFunctionToMeshXSections(EXSectMesh& mesh, xsectrec* sections) {
  if (!sections) return;
  const std::vector<XSectMeshNode> nodes = mesh.GetNodes();
  if (nodes.empty()) return;
  // The plane tests work on coordinates relative to the centre of the nodes' bounding box.
  Point3d lo = nodes.front().position, hi = lo;
  for (const XSectMeshNode& n : nodes) {
    const Point3d& p = n.position;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const Point3d centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  // A box of 3 by 4 by 12 has the diagonal 13 and so the tolerance 1.3e-5.
  const double tol = 1e-6 * std::hypot(hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);

  try {
    // Node positions and section points must be shifted by the same centre, so it goes to both the
    // table and the pass. A failed scalar pass also skips the vector one.
    if (mesh.GetScalarDataSetList().head() &&
        !mapSections(mesh, sections, tableOf<double>(nodes, centre, scalarOf), centre, tol)) {
      return;
    }
    if (mesh.GetVectorDataSetList().head()) {
      mapSections(mesh, sections, tableOf<Point3d>(nodes, centre, vectorOf), centre, tol);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(MESH_CROSS_SECTION_MAPPING_ROUTINE);
  }
}
