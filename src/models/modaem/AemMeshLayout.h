#pragma once
// The layout of the background mesh for a Solve: the visible area, clipped to the box of the
// model's boundary coverages when they hold a polygon, grown by 5 % on every side, divided into
// "Background mesh density" intervals along x and square cells along y; the points inside the
// boundary polygons are active.
// Leaves the mesh as it was when no coverage of the model has an attribute set.
void aemBuildBackgroundMesh();
