#pragma once
// The mesh menus' conversions between meshes: Mesh -> 3D Tets (2D mesh), 3D Mesh -> 2D Mesh and
// Tessellate (3D mesh).

// Registers the three commands with their enable rules; start-up calls it.
void meInstallMeshConversionCommands();
