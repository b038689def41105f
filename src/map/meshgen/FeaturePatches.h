#pragma once
// Structured patches of a feature polygon: four patch sides make a rectangular (transfinite) patch,
// three sides of n segments each a triangular patch of n * n triangles. The sides are checked to close
// and every corner to be convex, and put counter-clockwise before any element is made.
struct fpolyrec;
struct meshrec;
struct noderec;
struct nodelistrec;

// The polygon on success, null (after its warning) on failure with nothing added to the mesh.
fpolyrec* fpBuildRectanglePatch(fpolyrec* polygon, meshrec& mesh);
// keepOnFailure (meshing): an element check that fails still reports success, with no elements; the
// preview passes false.
fpolyrec* fpBuildTrianglePatch(fpolyrec* polygon, bool keepOnFailure, meshrec& mesh);
// The list's node within the merge tolerance of the point, else a new node at the head of the list.
noderec* fpAddNodeIfNew(nodelistrec* nodes, double x, double y, double z);
// A Patch polygon meshed into the scratch mesh by its side count; false for a count other than 3 or 4
// or a failed build.
bool meiPatchPolygon(fpolyrec* polygon, meshrec& scratch);
