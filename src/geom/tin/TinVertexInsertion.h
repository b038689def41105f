#pragma once
// Editing a triangulated TIN in place: a vertex is inserted into the triangle that holds it (or on the
// edge it lies on, or joined to the hull from outside) and the Delaunay property is restored around
// it by swapping edges (Lawson). Triangles stay counter-clockwise and every corner's link list exact.
// The vertex must already be in the vertex list. With redraw the changed triangles are drawn at once.
struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;
struct vertexrec;

// Corner k becomes the vertex, the triangle's link moving from the old corner's list to the vertex's:
// the one change of a triangle that insertion and swapping make.
void trSetTriangleCorner(tintrianglerec* triangle, int k, vertexrec* vertex);
// Whether the edge t shares with n should be swapped: n's corner apexIndex (opposite the shared edge)
// lies inside t's plan circumcircle, or on it with the four points a rectangle whose tie rule asks for
// it. A degenerate t is always swapped.
bool trSwapTest(int apexIndex, const tintrianglerec* t, const tintrianglerec* n);
// Swaps the shared edge when the test asks for it and carries on across the two outer edges of the
// far triangle; swapped tells whether this call swapped. Nothing without a neighbour.
void trSwapIfNotDelaunay(vertexlistrec& vertices, tintrianglerec* t, tintrianglerec* n, bool& swapped, bool redraw);
// Inserts p, which lies in t, splitting t (and its neighbour when p is on their shared edge). False
// when a new triangle could not be made: the TIN is then as before.
bool trInsertVertex(vertexlistrec& vertices, trianglelistrec& triangles, vertexrec* p, tintrianglerec* t, bool redraw,
                    bool swap);
// Joins a vertex outside the hull to the hull edges it sees from the nearest facing one backwards, or
// makes the first triangle of a TIN from its three vertices.
void trInsertExteriorVertex(vertexlistrec& vertices, trianglelistrec& triangles, vertexrec* p, bool redraw);
// Passes over every edge until a pass swaps nothing.
void trMakeDelaunay(vertexlistrec& vertices, trianglelistrec& triangles, bool redraw);

// The hull edge after (before) edge e of t, walking counter-clockwise around the hull.
void trNextHullEdge(tintrianglerec*& t, int& e);
void trPreviousHullEdge(tintrianglerec*& t, int& e);
