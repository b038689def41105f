#pragma once
// The system's Delaunay triangulator of point sets: every TIN, interpolation, horizon, solid and mesh
// triangulates through triTriangulate. Only x and y take part; points coincide only when their x and y
// are equal doubles, and every geometric decision is exact (TriPredicates.h), so the result is a true
// Delaunay triangulation of the distinct points for any input. Of four or more cocircular points the
// triangulation keeps a fixed choice of diagonals, whatever the order of the points.
//
// Working state is module-global (TriMesh.h) and rebuilt on every run: one run at a time, and a client
// must not start another run from inside its callbacks. Memory: one pool slot per point and per triangle
// (24 and 48 bytes), three 24-byte sort slots per point while they are ordered and a pointer per point
// while they are merged; no heap call per point or triangle.
class ETriangulateClient;

// Reads the client's points and delivers the Delaunay triangles: GetNumPoints; GetCurrentPoint,
// GetCurrentPointIndex, NextPoint per point; when more than two points were announced, PrepareVertexArray
// and AddTriangle(i, j, k) per triangle, i, j, k being 1-based reading positions, counter-clockwise;
// Finish always. Of coincident points only the first read appears in triangles, and a point with a NaN or
// infinite coordinate in none. Too few, coincident or collinear points give no triangle and no message.
// After an out-of-memory report the run delivers no triangles.
void triTriangulate(ETriangulateClient& client);

// Initialises the vertex pool and reads every point. False, after an out-of-memory report, when the pool
// cannot hold them; the points read so far stay in the pool.
bool triReadVertices(ETriangulateClient& client);
// Numbers every vertex by its position in the reading order, dropped duplicates included.
void triNumberVertices();
// PrepareVertexArray, then AddTriangle for every live triangle in pool order.
void triReportTriangles(ETriangulateClient& client);

// Puts the triangulator's module state back to its state at program start, for a new project.
void triReset();
