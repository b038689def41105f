#pragma once
// Subsets of the scatter points for inverse distance weighting and the nodal functions: the n nearest
// to a point or a vertex, or n per quadrant (2D) or octant (3D), found by exhaustive search or, in 2D,
// by walking outward ring by ring over the points' triangles. Also the engine's shared arrays: the
// closest-vertex array, the ring arrays and the nodal-coefficient array (nine doubles per vertex,
// indexed by id - 1).
#include <vector>

struct vertexrec;
struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;

// One closest entry; an empty one holds no vertex and the largest finite double.
struct closestrec {
  vertexrec* vertex = nullptr;
  double distance2 = 0.0;
};
void iniSetEmpty(closestrec* entries, int n);

// --- The closest-vertex array: n + 1 zeroed entries, reallocated only when n changes.
bool iniInitializeClosestVertices(int n);
// The next iniInitializeClosestVertices reallocates whatever n is.
void iniForceClosestReallocation();
void iniFreeClosestVertices();
closestrec* iniGetClosestVertices();

// --- The nodal-coefficient array (out of memory reported naming the routine).
constexpr int IN_COEFFICIENTS_PER_VERTEX = 9;
bool inSetupUArray(int n);
bool inResizeUArray(int n);
void inFreeUArray();
double* inGetUArray();
// The vertex's nine coefficients.
double* iniCoefficients(const vertexrec& vertex);

// --- Ring arrays of the local search around a vertex (capacity 300 at start, doubled as needed, never reduced)
bool iniAllocateRingArrays();
void iniFreeRingArrays();

// --- Search state: the start triangle of the local walk and the marks of reached vertices.
void iniClearSearchStart();
tintrianglerec*& iniSearchStart();
// Counter 1, every mark 0; takes the triangulation's adjacency into the flat arrays the local searches
// walk, so call it after the triangles change and before searching.
void iniResetSearchMarks(vertexlistrec& vertices);
// Every vertex of the list, those of the flat arrays in their plane order first (the rest, without an
// id, after them): vertex after vertex, local searches in this order reuse what the one before cached.
std::vector<vertexrec*> iniVerticesInSearchOrder(const vertexlistrec& vertices);

// --- Quadrants and octants
bool iniIsInQuadrant(double x, double y, int quadrant, const vertexrec* vertex);
int iniOctantOf(double x, double y, double z, const vertexrec* vertex);

// --- Exhaustive searches (ascending distance, the earlier of equal ones first)
void iniInsertClosest(closestrec* array, int n, vertexrec* vertex, double x, double y);
void iniFindClosestVertices(const vertexlistrec& vertices, double x, double y, int n, closestrec* array);
void iniFindClosestToVertex(closestrec* array, const vertexlistrec& vertices, const vertexrec* vertex, int n);
void iniFindClosest3D(const vertexlistrec& vertices, double x, double y, double z, int n, closestrec* array);
int iniFindClosestPerQuadrant(const vertexlistrec& vertices, double x, double y, int n, closestrec* array);
int iniFindClosestPerOctant(const vertexlistrec& vertices, double x, double y, double z, int n, closestrec* array);

// --- Local searches over the triangles (quadrant -1: any); the farthest found is last. Searches from
// the same start triangle share its breadth-first layers, so a row of nearby targets walks them once.
int iniFindClosestLocal(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, int n,
                        closestrec* array, int quadrant);
void iniFindClosestToVertexLocal(int n, vertexlistrec& vertices, vertexrec* vertex, closestrec* array);
bool iniInsertNextLevelNeighbors(int n, int level, int& ringCount, closestrec* heap, int& heapCount, double x, double y,
                                 int quadrant);
int iniFindClosestPerQuadrantLocal(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, int n,
                                   closestrec* array);

// The 2D subset for interpolation weights, in the closest-vertex array (valid until the next
// selection); returns its size, 0 with failed set when the array cannot be sized.
int iniSelectWeightPoints(int n, vertexlistrec& vertices, double x, double y, trianglelistrec& triangles,
                          closestrec*& array, bool& failed, bool useSubset, int nearestOption, int searchScheme);

// The triangle holding (x, y), walking from start (null: the list's first triangle); null when the
// point is outside, last then holding the boundary triangle the walk stopped at.
tintrianglerec* iniWalkToTriangle(trianglelistrec& triangles, tintrianglerec* start, double x, double y,
                                  tintrianglerec*& last);
