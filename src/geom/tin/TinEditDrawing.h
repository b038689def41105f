#pragma once
// Immediate drawing of the triangles an edit has just changed, in the graphics window over the cached
// scene, so that the user sees the retriangulation as it happens.
#include <initializer_list>

struct vertexlistrec;
struct tintrianglerec;

// Draws each non-null triangle as the display shows the TIN that owns the vertex list (else the active
// TIN: an edit may hold the vertices in a list of its own for a while), then flushes.
void tnDrawEditedTriangles(vertexlistrec& vertices, std::initializer_list<tintrianglerec*> triangles);
