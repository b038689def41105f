#pragma once
// Swapping the diagonal of two TIN triangles that share an edge, by hand or while forcing a breakline.
struct tintrianglerec;
struct vertexlistrec;

// Replaces the edge the two triangles share by the one between their far corners; with draw the
// pair is erased before and drawn after. False, nothing changed, when they share no edge or their
// quadrilateral is not convex.
bool trSwapTrianglePair(vertexlistrec& vertices, tintrianglerec* first, tintrianglerec* second, bool draw);
