#pragma once
// Refining every triangle of a TIN into factor x factor smaller ones on the same surface: the new
// vertices sit on a barycentric grid of each triangle, take z from its plane, and are inserted into the
// triangulation one by one with Delaunay swapping. The TIN's datasets go; its elevation dataset is
// built again.
struct tinrec;

enum : int { TN_MIN_SUBDIVISION_FACTOR = 2, TN_MAX_SUBDIVISION_FACTOR = 10 };

// Nothing for a TIN without triangles. Points falling on an existing vertex are dropped.
void trSubdivideTriangles(tinrec& tin, int factor);

// The factor remembered for the program run: 4 at start, changed when the dialog is accepted.
int tnGetSubdivisionFactor();
void tnSetSubdivisionFactor(int factor);
