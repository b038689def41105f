#pragma once
// Deleting the project's 2D or 3D mesh with what hangs on it: selection, datasets, tree item, nodes
// and elements; the record stays, empty, for the next mesh. Readers of a mesh file or group read into
// a fresh record and replace the project's mesh with it only once the whole mesh was read.
#include <functional>

struct meshrec;

void daDelete2DMeshData();
// What a model on the 2D mesh drops before the mesh goes (one follower; empty removes it).
void daSet2DMeshDeletionFollower(std::function<void()> follower);
void daDelete3DMeshData();
// What a model on the 3D mesh drops before the mesh goes (one follower; empty removes it).
void daSet3DMeshDeletionFollower(std::function<void()> follower);
// Clears the iso-surfaces cut from the 3D mesh; run when a 3D mesh with nodes goes (the mesh module
// installs it; empty removes it).
void daSet3DMeshIsoSurfaceClearing(std::function<void()> clearing);
// Deletes the flow-observation weight files, which name nodes of the 3D mesh; run last when the 3D
// mesh goes (the mesh module installs it; empty removes it).
void daSetFlowObsFilesDeletion(std::function<void()> deletion);

// With the mesh of that dimension holding nodes, asks "Only one 2D mesh can be displayed; delete
// existing mesh?" (or 3D) with OK and Cancel; true when there is no mesh or the user chose OK.
bool daMayReplaceMesh(bool is2D);
// Deletes the project's mesh of that dimension and gives it the fresh record's nodes and elements;
// the mesh gets its explorer root. Returns the project's mesh.
meshrec& daReplaceMeshWith(bool is2D, meshrec& fresh);
