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

struct isobuildstate {
  std::vector<int> buckets;  // head record of each bucket, -1 when empty
  std::vector<isoedgerec> pool;
  int poolUsed = 0;
  int keyFactor = 1023;            // 1023 for grid edges, 1 for mesh edges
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
bool isiInitCellEdgeHashTable(int n);
bool isiInitEdgeHashTable(int n);
// A pool of the given number of edge records.
bool isiInitEdgePool(long long records, const char* routine);
bool isiInitCellEdgeAvailStack(long long gridEdges);
bool isiInitEdgeAvailStack(int numElements);
// The record of edge {a, b} (either order), made with the owner when absent.
int isiAddCellEdge(int a, int b, int owner);
int isiAddEdge(int a, int b, int owner);
// Frees the edge tables, the cell table and the gradients.
void isiFreeEdgeTables();
// Frees the node values and locations.
void isiFreeNodeData();

using IsoEdgeCross = bool (*)(isoedgerec& edge, trilistrec* surface, double iso);
using IsoContour = bool (*)(const isoedgelist& entry, trilistrec* surface);
using IsoCrossings = int (*)(trilistrec* surface, double iso);

// The crossing of one edge: its point (merged within the box's tolerance) with the iso value and the
// edge's owner, and the gradient interpolated to it as its normal, made a unit vector when asked.
bool isiStoreEdgeCrossing(isoedgerec& edge, trilistrec* surface, double iso, bool normalise);
// Node values whose distance from iso is below the tie tolerance move away from it, so that no
// crossing falls on a node; then every hashed edge crossed by iso gets its crossing. 0, or 1 after
// an out-of-memory report under the routine's name.
int isiComputeCrossings(trilistrec* surface, double iso, IsoEdgeCross cross, const char* routine);
// A new surface with room for half the hash size of triangles; null after a report.
trilistrec* isiInitIsoSurfaceTrilist();
// Joins the crossings of one cell or element into polygons, walking from face to face, and writes
// their fans. False when memory runs out.
bool isiContourEdges(const isoedgelist& entry, const isoshape& shape, trilistrec* surface);
// Contours every listed cell or element into a new surface and finishes it (cut to size, extents,
// face normals, neighbours); null when nothing crossed or on failure.
trilistrec* isiBuildIsoSurface(double iso, IsoCrossings crossings, IsoContour contour, const char* routine);
// Appends the fan of a polygon with its normals; the codes tell the edge display which edges are
// interior.
void isiWriteFan(trilistrec* surface, const std::vector<int>& points, const std::vector<int>& normals);
