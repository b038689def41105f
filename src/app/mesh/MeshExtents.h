#pragma once
// The 2D and 3D meshes' part of the data extents: the nodes of each shown mesh.
void meRegisterMeshExtents();
