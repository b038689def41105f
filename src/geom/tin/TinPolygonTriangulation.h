#pragma once
// Filling a hole bounded by a ring of vertices with TIN triangles by ear clipping, and the turn tests
// on vertices that the edit tools share.
struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;
struct vertexrec;

// The vertices of the list, in order, are the corners of a simple polygon taken clockwise in plan.
// Fills it with counter-clockwise triangles; afterwards the list holds all its vertices again: the
// last two of the ring, then the ear tips, the last one cut first. A ring with no ear left stops
// after one full turn.
void trTriangulatePolygon(vertexlistrec& polygon, trianglelistrec& triangles, bool redraw);
// No other ring vertex lies in the triangle of s, its successor and the one after (true for a ring
// of three).
bool trIsEar(const vertexlistrec& polygon, const vertexrec* s);
// r on the inner side of each edge of a, b, c or within the tolerance of it.
bool trPointInTriangle(const vertexrec* a, const vertexrec* b, const vertexrec* c, const vertexrec* r);
// The triangle (s, successor's successor, successor); the successor leaves the ring for the head of
// the work list. False when no triangle could be made.
bool trCutEar(trianglelistrec& triangles, tintrianglerec*& triangle, vertexlistrec& polygon, vertexrec* s,
              vertexlistrec& work);
// Left at b by more than the angle tolerance; left or straight through b.
bool trVerticesTurnLeft(const vertexrec* a, const vertexrec* b, const vertexrec* c);
bool trVerticesTurnLeftOrStraight(const vertexrec* a, const vertexrec* b, const vertexrec* c);
