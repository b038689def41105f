#pragma once
// Triangulating a mesh's nodes with the system's Delaunay triangulator: every node that is not a
// midside node takes part, and each Delaunay triangle becomes a linear counter-clockwise element of
// the default material, linked to its nodes and with its centroid. Of nodes at one place only one is
// used; the others stay without elements.
#include "geom/mesh/ElementRecords.h"

struct meshrec;

// Appends the triangles to the mesh's element list; returns how many were made.
int meTriangulateMeshNodes(meshrec& mesh);
// Deletes every element (the node lists emptied of them) and triangulates the nodes again.
int meRetriangulateMeshNodes(meshrec& mesh);
