#pragma once
// The working set of one solid set operation: the points of both operands merged within the length
// tolerance, each operand's triangles over the merged points with their types, normals, neighbours
// and classes, the intersection segments, and the tolerances taken from the operands' joint size.
// One operation at a time owns it, from sgiInitialize to sgiCleanup.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct trilistrec;
struct utHashTable;

// How a triangle lies with respect to the other solid.
enum sgClass : unsigned char {
  SG_UNCLASSIFIED = 0, SG_INSIDE = 1, SG_OUTSIDE = 2, SG_ON_SAME = 3, SG_ON_OPPOSITE = 4,
};
enum sgOperation { SG_UNION = 0, SG_DIFFERENCE = 1, SG_INTERSECTION = 2 };

// Flat arrays, three entries per triangle, as the triangulation edits take them. The arrays have room
// for capacity() triangles, of which the first used are in use; the edits append in place.
struct sgSolidTables {
  int used = 0;
  std::vector<int> corners;    // merged point indices
  std::vector<int> neighbors;  // signed 1-based triangle across each edge, 0 for none
  std::vector<int> types;      // the input triangle's type: its inner edges counted back from the last
  std::vector<double> normals;  // unit normals
  std::vector<std::array<unsigned char, 2>> classes;  // class and the ray test's visited mark
  int count() const { return used; }
  int capacity() const { return static_cast<int>(types.size()); }
  // Gives every array room for the capacity; new triangles are unclassified. Throws std::bad_alloc.
  void resize(int capacity);
  // Room for four more triangles (two split points): the capacity grows by 1.2 when it is short.
  void makeRoomForSplit();
  const int* triangle(int t) const { return &corners[3 * static_cast<size_t>(t)]; }
  Point3d normal(int t) const {
    const double* n = &normals[3 * static_cast<size_t>(t)];
    return {n[0], n[1], n[2]};
  }
};

struct sgSegment {
  int lower = 0, higher = 0;  // merged point indices, lower first
  int aTag = 0;               // A triangle; -1 - A triangle when coplanar; -1 once classified
  int bTriangle = 0;
  bool crossing = false;      // from two crossing triangles: its forced edges are drawn
};

struct sgWorkingSet {
  std::vector<Point3d> points;
  std::unique_ptr<utHashTable> pointHash;
  sgSolidTables a, b;
  std::vector<sgSegment> segments;  // sorted by (lower, higher), no duplicates
  std::vector<std::string> diagnostics;  // lines for the log when the result is not usable
  std::vector<int> pointList;       // the polyline an edge is forced along
  Point3d minA, maxA, minB, maxB;   // boxes of every list of each chain
  Point3d workMin, workSize;        // both boxes with a margin of 0.001 on every side
  int initialCapacity = 0;
  double lengthTolerance = 0.0, barycentricTolerance = 0.0, angleTolerance = 0.0;
  Point3d centre;

  sgWorkingSet();
  ~sgWorkingSet();
};

// The module's working set.
sgWorkingSet& sgiWorkingSet();

// Boxes, tolerances and empty tables for the chains of lists a and b; the triangulation edits take the
// length tolerance. 0, or 1 after an out-of-memory report (nothing kept).
int sgiInitialize(const trilistrec* a, const trilistrec* b);
// Every triangle of a's chain, then of b's, over the merged points, with type, unit normal and class 0.
int sgiLoadTriangles(const trilistrec* a, const trilistrec* b);
// Copies the triangles the operation keeps by their classes into the empty result, renumbering the
// points they use (A's triangles first; B's reversed for a difference). 0, or 1 when nothing is kept
// (the result untouched) or after an out-of-memory report naming the routine.
int sgiAssembleResult(int operation, trilistrec& result, const char* routine);
// The section's (A's) triangles inside the solid or on its surface, types unchanged; as above.
int sgiAssembleSectionResult(trilistrec& result);
// Keeps a diagnostic line of the intersection or classification for the log.
void sgiDiagnostic(const std::string& line);
// Frees the working set and gives the triangulation edits their default tolerance again.
void sgiCleanup();
