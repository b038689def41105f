#pragma once
// Immediate drawing of what an edit changes, in the graphics window over the cached scene, so that the
// user sees the retriangulation as it happens. Each routine acts for the TIN that owns the vertex list
// (else the active TIN: an edit may hold the vertices in a list of its own for a while) and flushes.
#include <initializer_list>
#include <vector>

struct vertexlistrec;
struct tintrianglerec;
struct vertexrec;

// Draws each non-null triangle as the display shows the TIN.
void tnDrawEditedTriangles(vertexlistrec& vertices, const std::vector<const tintrianglerec*>& triangles);
void tnDrawEditedTriangles(vertexlistrec& vertices, std::initializer_list<const tintrianglerec*> triangles);
// Erases each non-null triangle before the edit changes it.
void tnEraseEditedTriangles(vertexlistrec& vertices, std::initializer_list<const tintrianglerec*> triangles);
// The segment a-b in the TIN material's colour, with points at both ends when asked.
void tnDrawEditedSegment(vertexlistrec& vertices, const vertexrec* a, const vertexrec* b, bool withPoints);
