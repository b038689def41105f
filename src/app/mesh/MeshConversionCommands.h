#pragma once
// The mesh menus' conversions between meshes: Mesh -> 3D Tets (2D mesh), 3D Mesh -> 2D Mesh and
// Tessellate (3D mesh).

// The menu entries: 3D Mesh -> 2D Mesh and Tessellate (whose answer the menu does not need).
void me3DMeshTo2DMesh();
void tnTessellate3DMesh();

// Registers the three commands with their enable rules; start-up calls it.
void meInstallMeshConversionCommands();
