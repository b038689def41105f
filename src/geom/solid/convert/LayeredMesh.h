#pragma once
// Solids -> Layered Mesh: a new 3D mesh extruded downward from the 2D mesh through the solids. Under
// every 2D node one vertex per node layer follows the solids' layer ranges; the interior layers are
// smoothed; each 2D element becomes one wedge or hexahedron per layer, and each 3D element takes the
// material of the solid around its centroid. The mesh is built aside and replaces the project's 3D
// mesh only once it is complete, so a failure leaves the old mesh as it was.
#include "geom/solid/convert/LayeredMeshVertices.h"

struct elementrec;
struct meshrec;
struct solidintersectlist;
struct solidintersectrec;

// The menu command.
bool goSolidToFemwater();

// One vertex per node layer for the 2D node at (x, y), from the crossings under it; frees the list.
bool goiDistributeNodeVertices(solidintersectlist& list, layervertextable& layers, int w, double x, double y);
// Merges each interval thinner than its solid's minimum cell thickness into the one below.
bool goiMergeThinMeshIntervals(solidintersectlist& list);
// The 3D nodes of every node layer and the elements between them, into the given (empty) mesh.
bool goiExtrudeMesh(meshrec& mesh, const meshrec& mesh2D, const layervertextable& layers);
// Every element takes the material of the solid around its centroid; solidCount bounds the crossings.
bool goiAssignLayeredMeshMaterials(meshrec& mesh, int solidCount);
// The whole column of elements through the element takes its materials from the list; count gets
// how many were assigned.
bool goiAssignColumnMaterials(meshrec& mesh, const solidintersectlist& list, elementrec* element, int& count);
bool goiAssignElementMaterial(meshrec& mesh, elementrec* element, const solidintersectrec* first);
