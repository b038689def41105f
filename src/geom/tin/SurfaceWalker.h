#pragma once
// The surface walker: which triangle of the current surface holds a point (x, y), and the surface's
// value there. A handle is one triangle with three corners and three corner values whatever the
// surface is made of; iteration, steps across edges and three ways of locating a point work on it.
// One surface is current at a time (module state, UI thread only). Surfaces made of TIN triangles
// (a TIN or a triangulated scatter set) are served; kind 1, 2D mesh elements, joins with the meshes.
#include "base/geom/Point3d.h"

struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;

enum : int { SW_KIND_CURRENT = 0, SW_KIND_MESH = 1, SW_KIND_TIN = 3 };

struct swhandlerec {
  int index = 0;                               // for a TIN triangle, the edge through which the handle was last entered
  Point3d p{0, 0, 0}, q{0, 0, 0}, r{0, 0, 0};  // corners; for TIN triangles z is the vertex's value
  double valueP = 0.0, valueQ = 0.0, valueR = 0.0;
  int kind = SW_KIND_CURRENT;
  void* entity = nullptr;  // the TIN triangle (kind 3); null for an empty handle
};

// --- The current surface
void swSetTinSource(vertexlistrec* vertices, trianglelistrec* triangles);
bool swHasTriangles(int kind);
bool swHasPoints(int kind);
// 1000, or the triangle count of a TIN source.
void swSetStepLimit(int kind);

// --- Handles
// Clears index, corners, kind and entity; the values stay.
void swInitHandle(swhandlerec& handle);
void swSetTinHandle(swhandlerec& handle, tintrianglerec* triangle, int index);
bool swIsEmptyHandle(const swhandlerec& handle);
bool swSameHandle(const swhandlerec& a, const swhandlerec& b);
// Refills the handle from its entity and index, or empties it when its kind has no triangles.
void swRefreshHandle(swhandlerec& handle);
// Signed plan area, positive when P, Q, R run counter-clockwise.
double swTriangleArea(const swhandlerec& handle);

// --- Iteration and steps (edge 0 = P-Q, 1 = Q-R, 2 = R-P)
void swFirstTriangle(swhandlerec& handle);
void swNextTriangle(const swhandlerec& handle, swhandlerec& out);
// The neighbour across the edge; returns the out handle's edge shared with the old triangle, or -1
// (the out handle empty, of the old kind) when there is none.
int swStepAcrossEdge(const swhandlerec& handle, int edge, swhandlerec& out);
int swStepBeforeEdge(const swhandlerec& handle, int edge, swhandlerec& out);
int swStepAndTurn(const swhandlerec& handle, int edge, swhandlerec& out);
// Steps across edge + 1 (or edge + 2) from triangle to triangle until there is no neighbour; out holds
// the last triangle, the result is the last edge tried.
int swTurnToBoundary(const swhandlerec& handle, int edge, swhandlerec& out);
int swTurnToBoundaryBack(const swhandlerec& handle, int edge, swhandlerec& out);

// --- Locating a point: on success the handle holds the triangle that contains (x, y)
bool swLocateByWalking(double x, double y, swhandlerec& handle);
// A step off the surface ends the walk only when every other failing edge leads off too.
bool swLocateByWalkingTolerant(double x, double y, swhandlerec& handle);
// Walks along the segment from the handle's centroid towards (x, y).
bool swLocateAlongLine(double x, double y, swhandlerec& handle);
bool swLocateNearNode(double x, double y, swhandlerec& handle);
bool swLocateBySearch(double x, double y, swhandlerec& handle);
// Whether (x, y) lies within the TIN source's plan extents widened by 2% on each side; the extents
// are cached in the vertex list until its vertices change.
bool swTinExtentsContain(double x, double y, int kind);

// --- Values
// Linear interpolation in the handle's triangle. Mode 0: the vertices' scalar values; 1: the handle's
// three values; 2: the x and y components of the vertices' vectors (two outputs).
void swInterpolate(const swhandlerec& handle, double x, double y, double* values, int mode, double tolerance);

// --- Marks on the handle's entity (a TIN triangle's work byte)
bool swGetEntityFlag(const swhandlerec& handle);
void swSetEntityFlag(swhandlerec& handle);
// Mesh elements keep a byte per node; TIN triangles have none and answer 1.
int swElementNodeFlag(const swhandlerec& handle, int position);
