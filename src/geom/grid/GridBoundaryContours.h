#pragma once
// Contours over the 3D grid's boundary faces (its zone lists) in the general view: every visible
// triangle contoured with the values of the grid nodes at its corners.

// Fills the prepared colour bands (farthest triangles first) or adds the segments to the grid's
// contour list; Escape, polled after each triangle, sets *abort and stops.
void gdDisp3DgridBoundaryContours(unsigned char* abort);
// Makes and fills the grid's contour list when it has none (freed again when Escape stopped it),
// then draws its lines.
void gdDraw3DGridBoundaryContours(unsigned char* abort);
