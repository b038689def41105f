#pragma once
// The mesh menus' selection commands: "Find Element..." and "Find Node..." of the 2D and the 3D mesh,
// which select one entity by the id the user types, and the 2D mesh's "Select Thin Triangles".

// module: 3 the 2D mesh, 6 the 3D mesh.
void seFindElementById(int module);
void seFindNodeById(int module);
// The tool becomes the 2D mesh's "Select Elements" and the thin triangles are selected.
void seSelectThinTrianglesCommand();

// Registers the commands' handlers; start-up calls it.
void edInstallMeshSelectionCommands();
