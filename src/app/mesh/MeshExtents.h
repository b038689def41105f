#pragma once
// The meshes' part of the data extents: the points of the shown 1D mesh and the nodes of each shown
// 2D and 3D mesh.
void meRegisterMeshExtents();
