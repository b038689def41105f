#pragma once
// The open dispatcher's readers of MESH2D and MESH3D card files: with a mesh of that kind already in
// the project they ask first ("Only one 2D mesh can be displayed; delete existing mesh?"); Cancel
// reads nothing and keeps the mesh.
void daInstallMeshFileReaders();
