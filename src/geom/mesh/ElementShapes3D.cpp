/*
 * Answers questions about a 3D element from constant tables chosen by its node count, so a change
 * of numbering must reach the tables and the switches together. Corner counts, shared edges,
 * normals, areas and drawn surfaces all start from the rows that elFaceNodeTable returns.
 * Neighbour searches go from a face corner through that node's use list, so they are only as good
 * as those links. Volumes and surfaces work on plain corner points, which lets a grid cell share
 * the hexahedron's code; its corners come through one installed query, the only state kept here.
 */
#include "geom/mesh/ElementShapes3D.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/geom/Tetrahedra.h"
#include "core/view/ViewRecord.h"
#include "geom/mesh/NodeGeometry.h"

namespace {

// Negative, so a comparison with node positions never matches it, which elGetFacePairEdge relies
// on.
constexpr int X = kNoFaceCorner;

// Face corners of the tetrahedron, pyramid, wedge and hexahedron.
constexpr int kTetFaces[4][4] = {{1, 2, 3, X}, {0, 3, 2, X}, {0, 1, 3, X}, {0, 2, 1, X}};
constexpr int kPyramidFaces[5][4] = {{0, 3, 2, 1}, {0, 1, 4, X}, {1, 2, 4, X}, {2, 3, 4, X}, {3, 0, 4, X}};
// The triangles must stay faces 0 and 1, as elGetOppositeFace expects.
constexpr int kWedgeFaces[5][4] = {{0, 2, 1, X}, {3, 4, 5, X}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}};
// Sides 2 to 5 go round the element, so opposite sides are two apart: 2 with 4, 3 with 5.
constexpr int kHexFaces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

// Edge neighbours of each node, -1 after the last.
constexpr int kTetNeighbors[4][4] = {{1, 2, 3, -1}, {0, 2, 3, -1}, {0, 1, 3, -1}, {0, 1, 2, -1}};
// The apex row fills all four places and has no -1, so a reader must also stop after four entries.
constexpr int kPyramidNeighbors[5][4] = {{1, 3, 4, -1}, {0, 2, 4, -1}, {1, 3, 4, -1}, {0, 2, 4, -1}, {0, 1, 2, 3}};
constexpr int kWedgeNeighbors[6][4] = {{1, 2, 3, -1}, {0, 2, 4, -1}, {0, 1, 5, -1},
                                       {0, 4, 5, -1}, {1, 3, 5, -1}, {2, 3, 4, -1}};
constexpr int kHexNeighbors[8][4] = {{1, 3, 4, -1}, {0, 2, 5, -1}, {1, 3, 6, -1}, {0, 2, 7, -1},
                                     {5, 7, 0, -1}, {4, 6, 1, -1}, {5, 7, 2, -1}, {4, 6, 3, -1}};

// Splits into tetrahedra for the volume.
constexpr int kTetSplit[1][4] = {{0, 1, 2, 3}};
constexpr int kPyramidSplit[2][4] = {{0, 1, 2, 4}, {2, 3, 0, 4}};
// Node 4 is in every piece: one stands on the bottom triangle, the other two on the quadrilateral
// 0, 2, 5, 3, cut along 0-5.
constexpr int kWedgeSplit[3][4] = {{0, 1, 2, 4}, {0, 5, 3, 4}, {0, 2, 5, 4}};
// Four pieces cut off nodes 1, 3, 4 and 6 around a central one on 0, 2, 7, 5. In a unit cube that
// is 4 * 1/6 + 1/3 = 1.
constexpr int kHexSplit[5][4] = {{0, 1, 2, 5}, {0, 2, 3, 7}, {0, 2, 7, 5}, {0, 5, 7, 4}, {2, 7, 5, 6}};

double length(const Point3d& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Point3d unit(const Point3d& v) {
  const double l = length(v);
  return l > 0.0 ? Point3d{v.x / l, v.y / l, v.z / l} : Point3d{};
}

// Relies on elGetNodeIndex giving at least numNodes for a node the element does not hold.
bool contains(const elementrec* element, const noderec* node) {
  return elGetNodeIndex(element, node) < element->numNodes;
}
// With 4 positions on a pyramid, the apex (position 4) fails just as an absent node does, which
// leaves the base.
bool containsAmong(const elementrec* element, const noderec* node, int positions) {
  const int i = elGetNodeIndex(element, node);
  return i < positions;
}

// The face's normal for the bottom and top search: the cross product of the diagonals of a
// quadrilateral, of two sides of a triangle.
Point3d diagonalNormal(const elementrec* element, int face) {
  noderec *a, *b, *c, *d;
  int count;
  elGetFaceNodes(element, face, &a, &b, &c, &d, &count);
  if (count == 4)
    return unit(elCross(elMinus(elNodePoint(c), elNodePoint(a)), elMinus(elNodePoint(d), elNodePoint(b))));
  return unit(elCross(elMinus(elNodePoint(b), elNodePoint(a)), elMinus(elNodePoint(c), elNodePoint(b))));
}

// The face through the extreme node whose normal points furthest down (sign -1) or up (sign 1).
int extremeFace(const elementrec* element, double sign) {
  // Multiplying by sign turns the search for the lowest node into one for the highest: with sign
  // -1, z values 2 and 5 become -2 and -5, and 2 wins. The strict comparison keeps the first node
  // on ties.
  int extreme = 0;
  for (int i = 1; i < element->numNodes; ++i)
    if (sign * element->nodes[i]->z > sign * element->nodes[extreme]->z) extreme = i;
  // Only faces that touch the extreme node compete, even if another face points more steeply.
  const unsigned faces = elGetFacesOfNode(element, element->nodes[extreme]);
  int best = -1;
  double bestZ = 0.0;
  for (int f = 0; f < elNumFaces(element); ++f) {
    if (!(faces & (1u << f))) continue;
    const double z = sign * diagonalNormal(element, f).z;
    // Faces with z of 0 or less are passed over, so the result is -1 when no face at the node
    // points the wanted way.
    if (z > 0.0 && (best < 0 || z > bestZ)) {
      best = f;
      bestZ = z;
    }
  }
  return best;
}

elGridCellCornerQuery gridCellCorners = nullptr;

// An unknown node count gives null together with 0 pieces, so a loop bounded by pieces never reads
// the null.
const int (*volumeSplit(int numNodes, int* pieces))[4] {
  switch (numNodes) {
    case 4: *pieces = 1; return kTetSplit;
    case 5: *pieces = 2; return kPyramidSplit;
    case 6: *pieces = 3; return kWedgeSplit;
    case 8: *pieces = 5; return kHexSplit;
    default: *pieces = 0; return nullptr;
  }
}

double splitVolume(int numNodes, const Point3d* corners) {
  int pieces = 0;
  const int(*split)[4] = volumeSplit(numNodes, &pieces);
  double volume = 0.0;
  // The absolute value is taken per piece, so pieces of opposite orientation cannot cancel and the
  // corner order within a row does not matter.
  for (int t = 0; t < pieces; ++t)
    volume += std::fabs(gmTetrahedronVolume(corners[split[t][0]], corners[split[t][1]], corners[split[t][2]],
                                            corners[split[t][3]]));
  return volume;
}

// The closed surface of a shape from its corner points: triangular faces as they stand, quadrilateral
// faces as a fan of four about their centre, of which only the face's own outline is drawn.
void buildSurface(int numNodes, const Point3d* corners, trilistrec* list) {
  // Corners keep their element positions, so face rows serve directly as point indices, and the
  // centres follow them. A hexahedron ends with 8 + 6 = 14 points and 24 triangles, a wedge with 6
  // + 3 = 9 points and 2 + 12 = 14 triangles.
  list->points.assign(corners, corners + numNodes);
  list->triangles.clear();
  for (int f = 0; f < 6; ++f) {
    const int* face = elFaceNodeTable(numNodes, f);
    // Faces are numbered without gaps, so the first null ends them: f = 4 for a tetrahedron, 5 for
    // a pyramid or wedge.
    if (!face) break;
    if (face[3] == kNoFaceCorner) {
      trianglerec t;
      elInitTriangle(&t, face[0], face[1], face[2], 0);
      list->triangles.push_back(t);
      continue;
    }
    Point3d centre;
    for (int i = 0; i < 4; ++i) {
      const Point3d& p = list->points[face[i]];
      centre = {centre.x + p.x / 4.0, centre.y + p.y / 4.0, centre.z + p.z / 4.0};
    }
    // The index is taken before the centre is appended, and appending waits until the loop above
    // is done with its references into points, since growth may move them.
    const int middle = static_cast<int>(list->points.size());
    list->points.push_back(centre);
    for (int i = 0; i < 4; ++i) {
      trianglerec t;
      // The remainder closes the fan, joining corner 3 back to corner 0. Outline order is kept, so
      // each triangle turns the same way as its face.
      elInitTriangle(&t, face[i], face[(i + 1) % 4], middle, 2);
      list->triangles.push_back(t);
    }
  }
}

std::vector<Point3d> cornersOf(const elementrec* element) {
  std::vector<Point3d> corners;
  for (const noderec* node : element->nodes) corners.push_back(elNodePoint(node));
  return corners;
}

}  // namespace

// Passing null removes the query; grid cells then have volume 0 and no surface is built for them.
void elSetGridCellCornerQuery(elGridCellCornerQuery query) { gridCellCorners = query; }

// Each bound must match the row count of its table and the number elNumFaces gives, because loops
// run to that number and then read the rows.
const int* elFaceNodeTable(int numNodes, int face) {
  if (face < 0) return nullptr;
  switch (numNodes) {
    case 4: return face < 4 ? kTetFaces[face] : nullptr;
    case 5: return face < 5 ? kPyramidFaces[face] : nullptr;
    case 6: return face < 5 ? kWedgeFaces[face] : nullptr;
    case 8: return face < 6 ? kHexFaces[face] : nullptr;
    default: return nullptr;
  }
}

int elNumFaces(const elementrec* element) {
  switch (element->numNodes) {
    case 4: return 4;
    case 5:
    case 6: return 5;
    case 8: return 6;
    default: return 0;
  }
}

// A face that does not exist has 0 corners, which makes loops over its corners empty and lets
// elGetFaceNode return null.
int elNumFaceNodes(const elementrec* element, int face) {
  const int* corners = elFaceNodeTable(element->numNodes, face);
  if (!corners) return 0;
  return corners[3] == kNoFaceCorner ? 3 : 4;
}

// Gives -1 for a wedge's quadrilateral sides and for every face of a tetrahedron or pyramid.
int elGetOppositeFace(const elementrec* element, int face) {
  if (element->numNodes == 6 && (face == 0 || face == 1)) return 1 - face;
  if (element->numNodes != 8) return -1;
  switch (face) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 4;
    case 4: return 2;
    case 3: return 5;
    case 5: return 3;
    default: return -1;
  }
}

bool elGetAdjacentNodes(const elementrec* element, const noderec* node, noderec* neighbors[4], int* count) {
  for (int i = 0; i < 4; ++i) neighbors[i] = nullptr;
  *count = 0;
  const int position = elGetNodeIndex(element, node);
  // An absent node has to be caught here, before its position is used to index a row.
  if (position >= element->numNodes) return false;
  const int* row = nullptr;
  switch (element->numNodes) {
    case 4: row = kTetNeighbors[position]; break;
    case 5: row = kPyramidNeighbors[position]; break;
    case 6: row = kWedgeNeighbors[position]; break;
    case 8: row = kHexNeighbors[position]; break;
    default: return false;
  }
  for (int i = 0; i < 4 && row[i] >= 0; ++i) neighbors[(*count)++] = element->nodes[row[i]];
  return true;
}

// Compares positions only, never nodes. On a hexahedron, faces 0 and 2 hold {0, 3, 2, 1} and {0,
// 1, 5, 4}, so a = 0 and b = 1; the opposite faces 0 and 1 share nothing and give false. The out
// positions are written only on success.
bool elGetFacePairEdge(const elementrec* element, int face1, int face2, int* a, int* b) {
  const int* f1 = elFaceNodeTable(element->numNodes, face1);
  const int* f2 = elFaceNodeTable(element->numNodes, face2);
  if (!f1 || !f2 || face1 == face2) return false;
  // The shared corners, in ascending position order.
  int shared[2], count = 0;
  for (int p = 0; p < element->numNodes; ++p) {
    bool in1 = false, in2 = false;
    for (int i = 0; i < 4; ++i) {
      in1 = in1 || f1[i] == p;
      in2 = in2 || f2[i] == p;
    }
    if (!in1 || !in2) continue;
    if (count == 2) return false;
    shared[count++] = p;
  }
  if (count != 2) return false;
  *a = shared[0];
  *b = shared[1];
  return true;
}

void elGetFaceNodes(const elementrec* element, int face, noderec** a, noderec** b, noderec** c, noderec** d,
                    int* count) {
  // The face must exist, since its row is read without a test.
  const int* corners = elFaceNodeTable(element->numNodes, face);
  *a = element->nodes[corners[0]];
  *b = element->nodes[corners[1]];
  *c = element->nodes[corners[2]];
  *count = elNumFaceNodes(element, face);
  *d = *count == 4 ? element->nodes[corners[3]] : nullptr;
}

noderec* elGetFaceNode(const elementrec* element, int face, int position) {
  if (position < 0 || position >= elNumFaceNodes(element, face)) return nullptr;
  return element->nodes[elFaceNodeTable(element->numNodes, face)[position]];
}

unsigned elGetFacesOfNode(const elementrec* element, const noderec* node) {
  // A null node would compare equal to an empty slot, so it is answered first.
  if (!node) return 0;
  unsigned faces = 0;
  for (int f = 0; f < elNumFaces(element); ++f)
    if (elGetNodePositionInFace(element, f, node) >= 0) faces |= 1u << f;
  return faces;
}

int elGetNodePositionInFace(const elementrec* element, int face, const noderec* node) {
  const int n = elNumFaceNodes(element, face);
  for (int i = 0; i < n; ++i)
    if (elGetFaceNode(element, face, i) == node) return i;
  return -1;
}

// Any element holding both nodes is taken, wherever they sit in it, so a and b should be the ends
// of an edge if the ring around that edge is wanted.
void elGetEdgeElements(const elementrec* element, int a, int b, std::vector<elementrec*>& elements) {
  elements.clear();
  const noderec* first = element->nodes[static_cast<std::size_t>(a)];
  const noderec* second = element->nodes[static_cast<std::size_t>(b)];
  for (const elementlinkrec* use = first->elementUses; use; use = use->next)
    if (elGetNodeIndex(use->element, second) < use->element->numNodes) elements.push_back(use->element);
}

elementrec* elGetAdjacentElement(const elementrec* element, int face) {
  noderec *a, *b, *c, *d;
  int count;
  elGetFaceNodes(element, face, &a, &b, &c, &d, &count);
  // An element across the face must hold corner a, so this one use list covers all candidates.
  for (const elementlinkrec* use = a->elementUses; use; use = use->next) {
    elementrec* candidate = use->element;
    if (candidate == element) continue;
    const int n = candidate->numNodes;
    if (count == 3) {
      // Hexahedra have no triangular face and are left out. All three corners are required,
      // because elements that merely share an edge hold two of them.
      if ((n == 4 || n == 5 || n == 6) && contains(candidate, b) && contains(candidate, c)) return candidate;
    } else if (n == 5) {
      // A pyramid meets a quadrilateral face only with its base.
      if (containsAmong(candidate, a, 4) && containsAmong(candidate, c, 4)) return candidate;
    } else if ((n == 6 || n == 8) && contains(candidate, c)) {
      // Corners a and c lie diagonally on the face, so an element that shares just one side of it
      // does not hold both.
      return candidate;
    }
  }
  return nullptr;
}

// Runs a use-list search per face. A null neighbour matches the first face on the mesh boundary,
// since that is what the search returns there.
int elGetNeighborFace(const elementrec* element, const elementrec* neighbor) {
  for (int f = 0; f < elNumFaces(element); ++f)
    if (elGetAdjacentElement(element, f) == neighbor) return f;
  return -1;
}

int elGetCorrespondingFace(const elementrec* element, const elementrec* neighbor, int neighborFace) {
  const int shared = elGetNeighborFace(element, neighbor);
  const int sharedOfNeighbor = elGetNeighborFace(neighbor, element);
  if (shared < 0 || sharedOfNeighbor < 0) return -1;
  int a, b;
  // Fails when the given face is the shared one itself or lies opposite it, as neither case yields
  // an edge.
  if (!elGetFacePairEdge(neighbor, sharedOfNeighbor, neighborFace, &a, &b)) return -1;
  // The edge is carried over as node pointers, because the two elements number the same nodes
  // differently.
  const noderec* edgeA = neighbor->nodes[a];
  const noderec* edgeB = neighbor->nodes[b];
  for (int f = 0; f < elNumFaces(element); ++f)
    if (f != shared && elGetNodePositionInFace(element, f, edgeA) >= 0 &&
        elGetNodePositionInFace(element, f, edgeB) >= 0)
      return f;
  return -1;
}

double elComputeFaceArea(const elementrec* element, int face) {
  noderec *a, *b, *c, *d;
  int count;
  elGetFaceNodes(element, face, &a, &b, &c, &d, &count);
  // Fans the face from corner a: triangle a, b, c, then a, c, d for a quadrilateral. A unit square
  // gives 0.5 + 0.5 = 1.
  double area = length(elCross(elMinus(elNodePoint(b), elNodePoint(a)), elMinus(elNodePoint(c), elNodePoint(a)))) / 2.0;
  if (count == 4)
    area += length(elCross(elMinus(elNodePoint(c), elNodePoint(a)), elMinus(elNodePoint(d), elNodePoint(a)))) / 2.0;
  return area;
}

double elComputeVolume(const elementrec* element) {
  return splitVolume(element->numNodes, cornersOf(element).data());
}

double elComputeGridCellVolume(uint32_t cellId) {
  Point3d corners[8];
  if (!gridCellCorners || !gridCellCorners(cellId, corners)) return 0.0;
  return splitVolume(8, corners);
}

int elGetBottomFace(const elementrec* element) { return extremeFace(element, -1.0); }
int elGetTopFace(const elementrec* element) { return extremeFace(element, 1.0); }

Point3d elFaceNormal(const elementrec* element, int face) {
  noderec *a, *b, *c, *d;
  int count;
  elGetFaceNodes(element, face, &a, &b, &c, &d, &count);
  // Each cross product is twice its triangle's area long, so on a warped quadrilateral the larger
  // half has more weight in the sum.
  Point3d normal = elCross(elMinus(elNodePoint(c), elNodePoint(b)), elMinus(elNodePoint(a), elNodePoint(b)));
  if (count == 4) {
    const Point3d second = elCross(elMinus(elNodePoint(d), elNodePoint(c)), elMinus(elNodePoint(a), elNodePoint(c)));
    normal = {normal.x + second.x, normal.y + second.y, normal.z + second.z};
  }
  return unit(normal);
}

bool elFaceFacesUp(const elementrec* element, int face) {
  // A negative magnification reverses the answer. Vertical faces count as up despite rounding, and
  // so does a degenerate face with its zero normal.
  return elFaceNormal(element, face).z * maGetZMagnification() >= -1e-6;
}

void elInitTriangle(trianglerec* triangle, int a, int b, int c, int type) {
  triangle->corner[0] = a;
  triangle->corner[1] = b;
  triangle->corner[2] = c;
  triangle->type = type;
  for (int& n : triangle->cornerNormal) n = 0;
  triangle->faceNormal = 0;
}

void elBuildElementTrilist(const elementrec* element, trilistrec* list) {
  buildSurface(element->numNodes, cornersOf(element).data(), list);
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  // One normal is enough, because elInitTriangle leaves every normal index at 0.
  list->normals.assign(1, Point3d{0.0, 0.0, 1.0});
  list->numNormals = 1;
}

void elBuildGridCellTrilist(const gridcellrec* cell, trilistrec* list) {
  Point3d corners[8];
  // Without corners the list stays as it was, earlier contents included.
  if (!gridCellCorners || !gridCellCorners(cell->id(), corners)) return;
  buildSurface(8, corners, list);
}

void elWedgeToPyramid(const elementrec* wedge, elementrec* pyramid, int removed) {
  // Row r takes the quadrilateral away from node r as the base and the other end of r's upright
  // edge as the apex: for removed = 0, base 5, 2, 1, 4 and apex 3.
  static constexpr int kFromWedge[6][5] = {{5, 2, 1, 4, 3}, {2, 5, 3, 0, 4}, {0, 3, 4, 1, 5},
                                           {5, 2, 1, 4, 0}, {2, 5, 3, 0, 1}, {0, 3, 4, 1, 2}};
  // The wedge is still read after pyramid slots are written, so the two must be different records.
  // Node count and use lists are not touched.
  for (int i = 0; i < 5; ++i) pyramid->nodes[i] = wedge->nodes[kFromWedge[removed][i]];
}

void elPyramidToTet(const elementrec* pyramid, elementrec* tetrahedron, int removed) {
  static constexpr int kFromPyramid[5][4] = {{4, 2, 3, 1}, {4, 3, 2, 0}, {4, 0, 1, 3}, {4, 1, 0, 2}, {4, 1, 2, 3}};
  for (int i = 0; i < 4; ++i) tetrahedron->nodes[i] = pyramid->nodes[kFromPyramid[removed][i]];
  const auto& n = tetrahedron->nodes;
  const double volume = gmTetrahedronVolume(elNodePoint(n[0]), elNodePoint(n[1]), elNodePoint(n[2]), elNodePoint(n[3]));
  // Exchanging two corners reverses the sign of the volume, so a tetrahedron that came out
  // negative becomes positive.
  if (volume < 1.1920928955078125e-07)
    std::swap(tetrahedron->nodes[0], tetrahedron->nodes[3]);
}

Point3d mdGetFaceCentroid(const elementrec* element, int face) {
  const int count = elNumFaceNodes(element, face);
  Point3d sum;
  if (count <= 0) return sum;
  for (int k = 0; k < count; ++k) {
    const noderec* node = elGetFaceNode(element, face, k);
    sum.x += node->x;
    sum.y += node->y;
    sum.z += node->z;
  }
  return {sum.x / count, sum.y / count, sum.z / count};
}

void faComputeFaceCenterXY(const elementrec* element, int face, double xy[2]) {
  const Point3d center = mdGetFaceCentroid(element, face);
  xy[0] = center.x;
  xy[1] = center.y;
}
