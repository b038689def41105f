#pragma once
// Inside and outside classes of the faces of the working set's two solids, after both were cut along
// their intersection curves: triangles at an intersection edge take their class from the angular
// order of all faces around the edge, the others from a classified neighbour by flooding, and a region
// no intersection edge reaches from a vertical ray through the other solid.
#include <vector>

#include "base/geom/Point3d.h"

struct sgSolidTables;

// One face around an intersection edge.
struct sgFaceRecord {
  int triangle = 0;
  int sign = 1;    // +1 or -1: which way the face's normal turns about the edge
  int solid = 1;   // 1 A, 2 B
  int thirdCorner = 0;
  double angle = 0.0;  // radians about the edge from the reference face
};

// Plan-view location codes of a point against a triangle.
enum {
  SG_LOC_INSIDE = 1, SG_LOC_OUTSIDE = 2, SG_LOC_EDGE0 = 5, SG_LOC_EDGE1 = 6, SG_LOC_EDGE2 = 7,
  SG_LOC_CORNER0 = 8, SG_LOC_CORNER1 = 9, SG_LOC_CORNER2 = 10, SG_LOC_DEGENERATE = -5,
};

// Gives the triangle its class once: a negative index or a different class already given leaves a
// diagnostic and changes nothing.
void sgiClassifyTriangle(sgSolidTables& tables, int triangle, unsigned char value);
// Inserts value into the ascending list unless it is negative or already there.
void sgiInsertSortedUnique(int value, std::vector<int>& list);
// Inserts the record after every record of smaller or equal angle.
void sgiInsertFaceRecord(std::vector<sgFaceRecord>& records, int triangle, int sign, int solid, int thirdCorner,
                         double angle);
// Classes the A and B triangles around the edge a-b. 0, or 1 when the faces of one solid are missing.
int sgiClassifyEdgeNeighborhood(int a, int b, const std::vector<int>& aTriangles, const std::vector<int>& bTriangles);
// Gives the class to the start triangle and every unclassified triangle reachable from it.
void sgiFloodClassify(sgSolidTables& tables, int start, unsigned char value);
// 1 when p lies inside the closed solid of the tables, by the parity of an upward ray's crossings.
int sgiPointInSolid(const Point3d& p, sgSolidTables& other);
int sgiLocatePointInTriangle(int triangle, const sgSolidTables& tables, const Point3d& p);
// 1 when the ray through the triangle, hit at the location code, counts as one crossing of the surface.
int sgiCountRayCrossing(int triangle, int location, sgSolidTables& tables);

// The neighbourhood pass over every segment, then the flooding of A and of B. 0, or 1 when an edge of
// a segment is missing from a solid (the solids cannot be classified).
int sgiClassifyFaces();
