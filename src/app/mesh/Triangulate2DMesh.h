#pragma once
// Mesh > Triangulate: the 2D mesh's nodes (the selected ones when any are selected) become a
// Delaunay triangulation of linear triangles. Every question is asked before anything is deleted:
// Cancel keeps the elements and the datasets.
void meTriangulate2DMesh();
