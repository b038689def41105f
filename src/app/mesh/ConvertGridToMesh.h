#pragma once
// Grid -> 2D Mesh and Grid -> 3D Mesh: the project's grid becomes its mesh of that dimension.

// The old mesh is deleted only once the user has chosen how to mesh and the grid can be meshed
// that way.
void bmConvert2DGridTo2DMesh();
// On success asks whether to delete the 3D grid.
void bmConvert3DGridTo3DMesh();
// The entries the Grid menu and the grid roots' Convert To menus call.
void meGridTo2DMesh();
void meGridTo3DMesh();
