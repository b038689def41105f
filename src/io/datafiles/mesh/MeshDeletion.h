#pragma once
// Deleting the project's 2D or 3D mesh with what hangs on it: selection, datasets, tree item, nodes
// and elements; the record stays, empty, for the next mesh.
void daDelete2DMeshData();
void daDelete3DMeshData();
