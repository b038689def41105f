#pragma once
// Immediate drawing of the triangles an edit has just changed, in the graphics window over the cached
// scene, so that the user sees the retriangulation as it happens.
#include <initializer_list>

struct vertexlistrec;
struct tintrianglerec;

// Draws each non-null triangle as the display shows the TIN that owns the vertex list, then flushes.
void tnDrawEditedTriangles(vertexlistrec& vertices, std::initializer_list<tintrianglerec*> triangles);
