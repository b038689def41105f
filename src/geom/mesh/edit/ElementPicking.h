#pragma once
// The 2D mesh element tools' clicks, given as a world point and the view's pixels per world unit:
// "Merge/Split" merges the triangle pair across the picked side or splits the picked quadrilateral,
// "Swap Edges" swaps the diagonal of the triangle pair across the picked side. A side counts as
// picked within 8 pixels. A click that does nothing beeps.
#include "geom/mesh/ElementRecords.h"

struct meshrec;

// The side (its first corner's position) of the triangle nearest to the point when it lies within
// 8 pixels and a triangle lies across it; -1 otherwise.
int meiPickedTriangleSide(const elementrec* triangle, double x, double y, double pixelsPerUnit);
// True when the pair merged; a refusal beeps, and different materials also warn "Elements of
// different materials cannot be merged.".
bool meMergeTrianglesAtPoint(elementlisttype& list, meshrec& mesh, elementrec* triangle, double x, double y,
                             double pixelsPerUnit);
bool meSwapEdgeAtPoint(meshrec& mesh, double x, double y, double pixelsPerUnit, bool activeIsElevation);
// The click of "Merge/Split" on the 2D mesh.
void meSplitOrMergeAtPoint(meshrec& mesh, double x, double y, double pixelsPerUnit);
