#pragma once
// The triangle list: the system's unit of triangulated geometry (solids, mesh boundaries and shells,
// cross sections, iso-surfaces, arrows). Points, optional normals and per-point values, and triangles
// that index them. Lists can be chained through their next link; each list owns its arrays.
#include <map>
#include <vector>

#include "base/geom/Point3d.h"
#include "core/geometry/FlowParticle.h"

// One triangle. Edge k runs from corner k to corner (k + 1) mod 3.
struct trianglerec {
  int corner[3] = {0, 0, 0};        // 0-based point indices
  int cornerNormal[3] = {0, 0, 0};  // normal indices, one per corner
  int faceNormal = 0;               // normal index of the flat normal
  int neighbor[3] = {0, 0, 0};      // 1-based triangle sharing edge k; 0 when none is known
  // How many edges, counted from the last, are not outline edges: the edge display draws 3 - type
  // edges from edge 0; 4 marks a two-point segment (corners 0 and 1 only).
  int type = 0;
  int partId = 0;  // an edge between two different parts is always drawn
  unsigned char frontFacing = 1;  // faces the viewer in the view of the last shaded drawing
};

inline constexpr double kTriListEmptyMin = 1e40;
inline constexpr double kTriListEmptyMax = -1e40;

struct trilistrec {
  trilistrec* next = nullptr;  // the next list of a multi-list; not owned
  int numTriangles = 0;
  int secondCount = 0;
  int numPoints = 0;
  int numNormals = 0;  // 0: no normals; the display builds them on demand
  Point3d min{kTriListEmptyMin, kTriListEmptyMin, kTriListEmptyMin};  // inside-out until computed
  Point3d max{kTriListEmptyMax, kTriListEmptyMax, kTriListEmptyMax};
  std::vector<trianglerec> triangles;
  std::vector<Point3d> points;
  std::vector<Point3d> normals;
  std::vector<int> elementIds;       // one per point ("Element Id" in files); empty when absent
  std::vector<Point3d> pointVectors;  // one per point; empty when absent
  std::vector<int> pointFlags;        // one per point; empty when absent
  std::vector<double> pointValues;    // the scalar the face display colours by; empty when absent
  std::map<int, int> idMap;
  // The flow trace's: a texture position (u, v) per point into its frame image, and its trail rings
  // (one slot per frame, one record per particle in each).
  std::vector<Point2d> textureCoords;
  std::vector<std::vector<flowparticlerec>> trailRings;
};

// A new empty list; null (reported as out of memory) when it cannot be allocated.
trilistrec* soInitTriList();
// A single list (no chain) with copies of the triangles, points, normals, point vectors and point
// values the source has; extents stay empty. Null when out of memory.
trilistrec* soCopyMtriList(const trilistrec* list);
// Frees one list (not the chain behind it) and clears the caller's pointer; null is left alone.
void soFreeTriList(trilistrec*& list);
// Frees the list and every list chained behind it.
void soFreeTriListChain(trilistrec*& list);
// Recomputes the extents from the points and returns the point count; a null list gives 0.
int soComputeTriListExtents(trilistrec* list);
// Enclosed volume of a closed outward-facing surface (negative when it faces inward); 0 for none.
double soTriListVolume(const trilistrec* list);
// Sum of the triangles' areas; 0 for none.
double soTriListArea(const trilistrec* list);
// Recomputes the extents and returns the mean of the points; the origin for a list without points.
Point3d soTriListCentroid(trilistrec* list);
void soScaleTriList(trilistrec* list, double sx, double sy, double sz);
void soTranslateTriList(trilistrec* list, const Point3d& vector);

// Smoothed corner normals and flat face normals: corners average the face normals of the triangles
// around their point that lie within 60 degrees; equal normals share one index. Writes the indices
// into the triangles and returns the distinct normals (empty, reported, when out of memory).
// Linear in the triangles: one hash lookup per corner.
std::vector<Point3d> soAveragePartNormals(std::vector<trianglerec>& triangles, const std::vector<Point3d>& points,
                                          int numTriangles, int numPoints, int& numNormals);
// As soAveragePartNormals, but no normals at all (count 0) when not forced and lighting is off.
std::vector<Point3d> soComputeTriListNormals(std::vector<trianglerec>& triangles, const std::vector<Point3d>& points,
                                             int numTriangles, int numPoints, int& numNormals, bool force);
