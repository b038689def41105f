#pragma once
// Scatter sets from the meshes' nodes, with copies of the node datasets. A 2D mesh's midside nodes
// are left out; the points are then numbered 1..n over the nodes taken, and the datasets are
// reduced to those nodes first, so that every value stays with its own point.

// The 2D mesh (is2D) to a new 2D set at z 0 showing the active dataset, or the 3D mesh to a new 3D
// set keeping the nodes' z. False when the name question was cancelled or no set could be made.
bool scConvertNodeListToData(bool is2D);

// "Mesh -> 2D Scatter Points": warns without a 2D mesh; afterwards offers to delete the 2D mesh.
void meMeshToScatterCommand();
// The 2D mesh menu's entry for it.
void meMeshTo2DScatterPoints();
// "Mesh -> 3D Scatter Points": afterwards offers to delete the 3D mesh.
void scMeshTo3DScatterPoints();
