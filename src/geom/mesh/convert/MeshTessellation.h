#pragma once
// The 3D mesh's elements rebuilt as the Delaunay tetrahedralization of its nodes. The node list stays
// as it is; midside nodes take no part, and a node repeating an earlier node's place ends up in no
// element. The new elements are built aside and replace the old ones only when complete, so a
// failure leaves the mesh as it was.
struct tetralistrec;

// Tetrahedralizes the 3D mesh's corner nodes and makes the tetrahedra its elements. False, with the
// old elements kept, when memory ran out or no tetrahedron came out (the nodes all coplanar, after
// the tetrahedralizer's warning).
bool ttTesselateMeshNodes();
// Replaces the 3D mesh's elements with one 4-node element of the material per tetrahedron, in the
// order of the tetrahedron list and numbered from 1; vertex ids name the nodes (none above
// maxNodeId). False after an out-of-memory report, with the old elements kept.
bool ttAddTetralistToMesh(const tetralistrec& tetras, int material, int maxNodeId);
