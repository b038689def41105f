#pragma once
// Breaklines: every segment of a vertex string (a polyline of TIN vertices in breakline order) becomes
// an edge of the TIN. Projecting keeps the TIN Delaunay by inserting the foot of the perpendicular from
// the first vertex found in a segment's diametral circle until the pieces are edges; swapping turns the
// edges that cross a segment until none does (Sloan's method), adding no vertex; inserting intersections
// splits each crossed edge where the segment crosses it. Each segment touches only the triangles around
// it. Strings gain the vertices they pass through, in order.
#include <vector>

struct vertexrec;
struct vertexlistrec;
struct trianglelistrec;

// The "Breakline Method" values.
enum : int { BK_PROJECT_POINTS = 0, BK_SWAP_EDGES = 1, BK_INSERT_INTERSECTIONS = 2 };

using bkvertexstring = std::vector<vertexrec*>;

// Nothing for a string of fewer than two vertices; otherwise the method's processing, drawing the
// changes at once for methods 0 and 1. failed tells whether a segment could not be made an edge.
void bkProcessBreakline(vertexlistrec& vertices, trianglelistrec& triangles, bkvertexstring& string, int method,
                        bool& failed);
// New vertices are pushed at the head of the vertex list, their scalar value their z. A vertex that
// lies in no triangle stays in the list without triangles.
void bkProcessBreaklineByProjectingPoints(vertexlistrec& vertices, trianglelistrec& triangles,
                                          bkvertexstring& string, bool draw);
// forced, when given, ends true when the last segment had to be forced and false when it was an edge.
void bkProcessBreaklineBySwapping(vertexlistrec& vertices, bkvertexstring& string, bool& failed, bool draw,
                                  bool* forced);
// Walks each segment that is not an edge yet; a vertex lying on it joins the string there. failed when a
// walk finds no crossed edge or steps off the TIN (the string keeps the vertices added so far).
void bkPreProcessBreaklineForSwapping(bkvertexstring& string, bool& failed);
// Each crossed edge is split at the crossing, without swaps; failed when a triangle cannot be made.
void bkProcessBreaklineByInsertingIntersections(vertexlistrec& vertices, trianglelistrec& triangles,
                                                bkvertexstring& string, bool& failed);
// Swaps the edges that cross a-b until none is left; true when a-b is an edge at the end. Stops (false)
// after a full pass over the crossed edges in which none could be swapped (no convex quadrilateral).
bool bkiForceEdgeBySwapping(vertexlistrec& vertices, vertexrec* a, vertexrec* b, bool draw);
// The same without drawing; changed tells whether a-b became an edge that was not one before, so that
// callers forcing several edges can repeat until a pass changes nothing.
bool bkInsertEdgeBySwapping(vertexlistrec& vertices, vertexrec* a, vertexrec* b, bool& changed);

// v's plan distance from the midpoint of a-b, less half the length of a-b, is below the tolerance.
bool bkiPointInDiametralCircle(const vertexrec* a, const vertexrec* b, const vertexrec* v);
// The foot of the perpendicular from v to the line a-b in plan, z interpolated along a-b.
void bkiProjectOntoSegment(const vertexrec* a, const vertexrec* b, const vertexrec* v, double& x, double& y, double& z);
