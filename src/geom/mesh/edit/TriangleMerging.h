#pragma once
// Merging pairs of 2D triangles into quadrilaterals and swapping the diagonal of a triangle pair.
// A pair merges only when both share the material, the quadrilateral is strictly convex and its
// smallest interior angle reaches the minimum ("Minimum Interior Quad Angle" of the 2D mesh
// settings); the quadrilateral keeps the first triangle's orientation and material.
#include "geom/mesh/ElementRecords.h"

struct meshrec;

enum : int { ME_MERGED = 0, ME_MERGE_NOT_CONVEX = 1, ME_MERGE_MATERIALS_DIFFER = 2 };

// Smallest interior angle, in degrees, of the quadrilateral the two adjacent triangles would form.
double meiMergedQuadMinAngle(const elementrec* second, const elementrec* first);
// Result ME_MERGED: both triangles are gone (the pointers cleared) and the quadrilateral is at the
// head of the list; otherwise nothing changed.
void meiMergeTwoTriangles(elementrec** first, elementrec** second, elementlisttype& list, meshrec& mesh, int* result);
// One sweep in list order: each triangle merges with the first neighbour across its sides, from
// corner 0 on, that qualifies. With onlyMarked both triangles must carry a mark.
void meiMergeAllTriangles(elementlisttype& list, meshrec& mesh, double minAngle, bool onlyMarked = false);
// The sweep over the selected elements; the unmerged ones stay selected, the new ones are not.
void meiMergeSelectedTriangles(elementlisttype& list, meshrec& mesh, double minAngle);
// The refusals and questions of a merge, before anything changes: false after "There are no
// elements to merge.", "You must select at least two elements." or a Cancel. With ask, the whole
// mesh question (nothing selected) and the minimum angle, which the settings keep, are asked.
bool meConfirmMergeTriangles(const elementlisttype& list, bool ask);
// Merges the selected triangles, or all when none is selected, after meConfirmMergeTriangles.
void meMergeTriangles(elementlisttype& list, meshrec& mesh, bool ask);
// The pair's diagonal becomes the one joining their far corners; refused, with nothing changed, when
// the two do not form a strictly convex quadrilateral. A quadratic pair's shared midside node moves
// to the new diagonal (its value its z when the active dataset is the elevation, else the mean).
void meiSwapTriangleDiagonal(elementrec* first, elementrec* second, bool* refused, bool activeIsElevation);
