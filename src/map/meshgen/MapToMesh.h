#pragma once
// Map -> 2D Mesh: the marked (selected) polygons of the active coverage meshed one at a time into a
// scratch mesh by their meshing type, gathered into the target mesh, duplicate nodes on shared arcs
// merged, unused nodes deleted, centroids recomputed and the mesh renumbered.
struct fpolyrec;
struct meshrec;

// The meshing options dialog of the map module that a prompted run shows first; true when confirmed,
// else every selection is cleared and the run ends with false. Until the map module installs it, a
// prompted run goes on as confirmed.
using MapMeshOptionsDialog = bool (*)();
void meiSetMapMeshOptionsDialog(MapMeshOptionsDialog dialog);

// How the new polygon meshes join the target mesh: 0 in place of the old elements they cover, 1 added
// beside them (the default), 2 after the target mesh is emptied. No command sets it.
enum : int { MESH_INSERT_REPLACE = 0, MESH_INSERT_ADD = 1, MESH_INSERT_AFTER_DELETE = 2 };
void meiSetInsertionMode(int mode);
int meiGetInsertionMode();

// The run over the marked polygons (the second and third flags are unused); false when the meshing
// failed, the target mesh then emptied. The refine-point loops are always removed again.
bool meiMapPolygonsToMesh(bool prompt, bool second, bool third, bool redistribute, meshrec& mesh);
bool meiMeshMarkedPolygons(meshrec& mesh, bool redistribute);
// Meshes one polygon into the scratch mesh and moves the result into the new nodes and elements;
// false only when a mesher ran and failed.
bool meiMeshOnePolygon(fpolyrec* polygon, int& runningNodeId, meshrec& gathered, meshrec& mesh);
// The merge tolerance from the extent of the marked polygons' arcs.
void meiSetPolygonNodeTolerance();
// True when the quiet flag is off and fewer than 5 polygons are marked: the meshers show their steps.
bool meiShowPolygonSteps();
