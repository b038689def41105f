#pragma once
// What one iso build (iso-surfaces, caps, a plane section or the volumes) works with: every edge of
// the contributing cells or elements hashed once, so that neighbours share the crossing of a common
// edge, the per-cell lists of those edges, node values, positions and gradients, and the box that
// the point merging quantises over. One build runs at a time; each frees what it made.
#include <array>
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/numerics/HashTables.h"

struct trilistrec;

struct isoedgerec {
  int next = -1;  // next record of the bucket, newest first
  unsigned char crossed = 0;
  int a = 0, b = 0;  // node ids of the two ends
  int point = -1;    // crossing point, -1 when none
  int normal = -1;
  int owner = 0;  // the first cell or element that hashed the edge
};

// The edges of one cell or element in its shape's local order; count 0 for one that takes no part.
struct isoedgelist {
  std::array<int, 12> edges{};
  int count = 0;
};

// A boundary face edge walked from a to b; an edge walked both ways by two faces has two records.
struct isofaceedgerec {
  int next = -1;
  int a = 0, b = 0;              // node ids
  int point1 = -1, point2 = -1;  // where the band begins and ends along a -> b
  int owner = 0;
  unsigned char crossed = 0;
  int normalStart = -1, normalEnd = -1;  // the boundary normals at a and b; -1 for the mesh
};

// The edges of one boundary face in walking order; the fourth is -1 for a triangle.
struct isofacerec {
  std::array<int, 4> edges{-1, -1, -1, -1};
};

// The cells of the 3D grid name an edge without a hash: node ids are affine in (i, j, k), so an edge
// is 3 x (lower node id - 1) + its axis, and every cell's corners and edge keys lie at the same
// offsets from its corner 0. Ids run layer after layer, so the cells of one layer touch the edges of
// two node layers only: the crossings live in a slab of those two, moved on from layer to layer.
struct isogridedges {
  std::array<int, 8> cornerOffset{};  // node-id offset of each corner from corner 0
  std::array<int, 12> edgeKey{};      // key of each local edge less 3 x (corner 0 - 1)
  int cellsPerLayer = 0;
  int layerKeys = 0;       // keys of one node layer: 3 x its nodes
  int tableSize = 0;       // of the merging tables: a surface crosses about as many cells as a grid face, a few times
  std::vector<int> cells;  // the contributing cells' ids, ascending
  std::vector<int> firstCorner;    // their corner 0 node ids, in the same order
  int slabLayer = 0;               // the cell layer whose two node layers the slab holds
  std::vector<int> point, normal;  // by key less the slab's first: crossings of the surface being built
  std::vector<int> crossed;        // positions in cells of the layer's cells the surface crosses
};

struct isobuildstate {
  std::vector<int> buckets;  // head record of each bucket, -1 when empty
  std::vector<isoedgerec> pool;
  int poolUsed = 0;
  int keyFactor = 1023;            // 1023 for grid cell faces, 1 for mesh edges and faces
  std::vector<isoedgelist> table;  // by cell or element id (entry 0 unused)
  std::vector<double> values;      // node values by id - 1
  double dataMin = 0.0, dataMax = 0.0;
  std::vector<Point3d> positions;  // node locations by id - 1
  std::vector<Point3d> gradients;  // by id - 1
  Point3d boxMin, boxSize;         // the point merging's box
  std::unique_ptr<utHashTable> pointTable, normalTable;
  std::vector<int> faceBuckets;
  std::vector<isofaceedgerec> facePool;
  int facePoolUsed = 0;
  std::vector<isofacerec> faces;
  std::vector<Point3d> boundaryNormals;  // the normals the grid's face records refer to
  trilistrec* capSurface = nullptr;      // the cap whose crossings are being computed
  isogridedges grid;
};

extern isobuildstate isoBuild;

// The record of edge a-b in a bucket hash over a record pool, made with its owner when absent. Key
// (a & b) x keyFactor modulo the bucket count; `matches` tells whether a record is the edge.
template <class Record, class Matches>
int isiFindOrAddEdge(std::vector<int>& buckets, std::vector<Record>& pool, int& used, int keyFactor, int a, int b,
                     int owner, Matches matches) {
  long long key = (static_cast<long long>(a & b) * keyFactor) % static_cast<long long>(buckets.size());
  if (key < 0) key = -key;
  int& head = buckets[static_cast<size_t>(key)];
  for (int r = head; r >= 0; r = pool[r].next)
    if (matches(pool[r])) return r;
  const int r = used++;
  pool[r] = Record{};
  pool[r].next = head;
  pool[r].a = a;
  pool[r].b = b;
  pool[r].owner = owner;
  head = r;
  return r;
}

// Local numbering of a cell or element shape: its edges as corner pairs, the two faces of every
// edge, and every face as its edges in walking order.
struct isoshape {
  int numEdges;
  int edgeCorners[12][2];
  int edgeFaces[12][2];
  int numFaces;
  int faceEdgeCount[6];
  int faceEdges[6][4];
};

extern const isoshape kIsoHexahedron;
extern const isoshape kIsoTetrahedron;
extern const isoshape kIsoPyramid;
extern const isoshape kIsoWedge;
// By the number of nodes (4, 5, 6, 8); null for any other.
const isoshape* isiShapeOfNodeCount(int numNodes);
// By the number of edges (6, 8, 9, 12).
const isoshape* isiShapeOfEdgeCount(int numEdges);

// Bucket array with the smallest prime not below n buckets; false after an out-of-memory report
// under the routine's name.
bool isiInitEdgeBuckets(int n, const char* routine);
bool isiInitEdgeHashTable(int n);
// A pool of the given number of edge records.
bool isiInitEdgePool(long long records, const char* routine);
bool isiInitEdgeAvailStack(int numElements);
// The record of edge {a, b} (either order), made with the owner when absent.
int isiAddEdge(int a, int b, int owner);
// Frees the edge tables, the cell table and the gradients.
void isiFreeEdgeTables();
// Frees the node values and locations.
void isiFreeNodeData();

using IsoEdgeCross = bool (*)(isoedgerec& edge, trilistrec* surface, double iso);
using IsoContour = bool (*)(const isoedgelist& entry, trilistrec* surface);
using IsoCrossings = int (*)(trilistrec* surface, double iso);

// The crossing of edge a-b: its point (merged within the box's tolerance) with the iso value and the
// owner, and the gradients at a and b interpolated to it as its normal, made a unit vector when asked.
bool isiStoreCrossing(int a, int b, const Point3d& gradientA, const Point3d& gradientB, int owner, trilistrec* surface,
                      double iso, bool normalise, int& point, int& normal);
bool isiStoreEdgeCrossing(isoedgerec& edge, trilistrec* surface, double iso, bool normalise);
// The point and normal merging tables for a surface of the given size; false after an
// out-of-memory report under the routine's name.
bool isiInitCrossingTables(int size, const char* routine);
// The tie-break: a node value closer to iso than the tolerance moves away from it for the rest of
// the build, so that a crossing never lies on a node.
void isiNudgeNodeValue(double& value, double iso, double tolerance);
// The tie tolerance of the build's data range.
double isiTieTolerance();
// Node values whose distance from iso is below the tie tolerance move away from it, so that no
// crossing falls on a node; then every hashed edge crossed by iso gets its crossing. 0, or 1 after
// an out-of-memory report under the routine's name.
int isiComputeCrossings(trilistrec* surface, double iso, IsoEdgeCross cross, const char* routine);
// A new surface with room for half the hash size of triangles (the grid's: half its contributing
// cells); null after a report.
trilistrec* isiInitIsoSurfaceTrilist();
// Joins the crossings of one cell or element (point and normal per local edge, -1 where not crossed)
// into polygons, walking from face to face, and writes their fans. False when memory runs out.
bool isiContourCrossings(const int* points, const int* normals, const isoshape& shape, trilistrec* surface);
bool isiContourEdges(const isoedgelist& entry, const isoshape& shape, trilistrec* surface);
// Contours every listed cell or element into a new surface and finishes it; null when nothing
// crossed or on failure.
trilistrec* isiBuildIsoSurface(double iso, IsoCrossings crossings, IsoContour contour, const char* routine);
// A contoured surface cut to size with its extents, face normals and neighbours; null (the surface
// freed) when it has no triangle or memory runs out.
trilistrec* isiFinishIsoSurface(trilistrec* surface, const char* routine);
// Appends the fan of a polygon with its normals; the codes tell the edge display which edges are
// interior.
void isiWriteFan(trilistrec* surface, const std::vector<int>& points, const std::vector<int>& normals);
