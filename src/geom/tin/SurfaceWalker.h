#pragma once
// The surface walker: which triangle of the current surface holds a point (x, y), and the surface's
// value there. A handle is one triangle with three corners and three corner values whatever the
// surface is made of; iteration, steps across edges and three ways of locating a point work on it.
// One surface is current at a time (module state, UI thread only): the elements of a 2D mesh (kind 1)
// or TIN triangles (kind 3, a TIN or a triangulated scatter set). A mesh element that is not a
// three-node triangle is seen as the fan of its sub-triangles (node i, node i + 1, the element's
// centroid), as the mesh's own point location sees it; the centroid's value is the mean of the
// element's nodes.
#include "base/geom/Point3d.h"

struct elementlisttype;
struct elementrec;
struct meshrec;
struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;

enum : int { SW_KIND_CURRENT = 0, SW_KIND_MESH = 1, SW_KIND_TIN = 3 };

struct swhandlerec {
  // A fan element's sub-triangle; for a true triangle, the edge through which the handle was last entered.
  int index = 0;
  Point3d p{0, 0, 0}, q{0, 0, 0}, r{0, 0, 0};  // corners; for TIN triangles z is the vertex's value
  double valueP = 0.0, valueQ = 0.0, valueR = 0.0;
  int kind = SW_KIND_CURRENT;
  void* entity = nullptr;  // the mesh element (kind 1) or TIN triangle (kind 3); null for an empty handle
};

// --- The current surface
// The mesh gives the nodes (swHasPoints, swLocateNearNode), the list the elements walked.
void swSetMeshSource(meshrec* mesh, elementlisttype* elements);
void swSetTinSource(vertexlistrec* vertices, trianglelistrec* triangles);
bool swHasTriangles(int kind);
bool swHasPoints(int kind);
// 1000, or 5 times the element count of a mesh source, or the triangle count of a TIN source.
void swSetStepLimit(int kind);

// --- Handles
// Clears index, corners, kind and entity; the values stay.
void swInitHandle(swhandlerec& handle);
// The corners are the nodes' x, y, z and the values the nodes' values of the mesh's active dataset.
void swSetMeshHandle(swhandlerec& handle, elementrec* element, int index);
void swSetTinHandle(swhandlerec& handle, tintrianglerec* triangle, int index);
// Also empty: a mesh handle whose index is not below its element's node count.
bool swIsEmptyHandle(const swhandlerec& handle);
bool swSameHandle(const swhandlerec& a, const swhandlerec& b);
// Refills the handle from its entity and index, or empties it when its kind has no triangles.
void swRefreshHandle(swhandlerec& handle);
// Signed plan area, positive when P, Q, R run counter-clockwise.
double swTriangleArea(const swhandlerec& handle);
// The plan area (not signed) in the project's planar system: geographic corners are projected first.
double swProjectedTriangleArea(const swhandlerec& handle);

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
// Linear interpolation in the handle's triangle. Mode 0: the vertices' scalar values (of a mesh handle,
// its corners' z); 1: the handle's three values; 2: the x and y components of the TIN vertices'
// vectors (two outputs; mesh nodes keep no vectors, so a mesh handle writes no output in mode 2).
void swInterpolate(const swhandlerec& handle, double x, double y, double* values, int mode, double tolerance);

// --- Marks on the handle's entity: a TIN triangle's work byte; a mesh element's scratch byte, one bit
// per sub-triangle of a fan element
bool swGetEntityFlag(const swhandlerec& handle);
void swSetEntityFlag(swhandlerec& handle);
// Neither mesh elements nor TIN triangles keep a byte per node: 1.
int swElementNodeFlag(const swhandlerec& handle, int position);
