#pragma once
// Map -> 2D Mesh: the polygons of a coverage meshed into the program's 2D mesh with the meshing
// options of the coverage attributes, one subdomain at a time when the coverage uses mesh subdomains,
// and the coverage's plain points inside meshed polygons inserted as nodes.
class coveragerec;

// Null meshes the active coverage. Interactively the Map -> 2D Mesh set-up chooses the polygons and
// confirms; in quiet mode only "Mesh only selected polygons?" is asked, and the mesh is emptied first
// when replacing. True when something was meshed; on every failure the old 2D mesh is kept.
bool feMapTo2DMesh(coveragerec* coverage, bool replace);

// Makes the Map -> 2D Mesh set-up the options dialog of a prompted map meshing: on OK the old 2D mesh
// is gone and the new polygon meshes are added; on Cancel nothing is meshed.
void feInstallMapMeshOptions();
