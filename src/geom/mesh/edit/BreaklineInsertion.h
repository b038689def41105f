#pragma once
// Node strings forced into a 2D mesh: consecutive string nodes end up joined by an element edge. A
// segment that runs through another node gains that node as an inner string node; the triangle
// edges a segment still crosses are swapped until it is an edge (Sloan's method), refusing swaps that
// would leave an angle of 10 degrees or less at the new diagonal while others can do. A quadrilateral
// that a segment passes through is split into two triangles first.
#include <set>
#include <vector>

#include "geom/mesh/edit/MeshNodeStrings.h"

struct elementlisttype;
struct meshrec;
struct noderec;

// While the mesh generator meshes map polygons, a mesh node found on a string segment is deleted
// (and the mesh retriangulated) instead of joining the string.
bool meiIsMeshingFromMap();
void meiSetMeshingFromMap(bool on);

// Puts the mesh nodes lying on the string's segments into the string between the segment's ends, in
// order, after splitting the quadrilaterals a segment without an edge passes through; under the meshing-from-map flag deletes them instead (except the kept ones) and
// retriangulates the mesh's nodes.
void fpiAddNodesOnNodeString(MeshNodeString& string, meshrec& mesh, const std::set<const noderec*>& kept);
// Swaps the triangle diagonals that a-b crosses until a-b is an edge. The rounds over the crossed
// edges are capped at the square of the first crossed-edge count, so swaps that keep undoing each
// other end. False when a-b is no edge at the end.
bool fpiRecoverEdge(noderec* a, noderec* b, const elementlisttype& elements);
// A node at every crossing of a string segment with an element edge, put into the mesh by splitting
// the triangles on that edge (a quadrilateral there is split into triangles first) and into the
// string in order; a node already at a crossing joins the string instead. The new node's z comes
// from the string segment with zFromString, else from the edge.
void fpiInsertNodeStringIntersections(std::vector<MeshNodeString>& strings, bool zFromString, meshrec& mesh);
// fpiAddNodesOnNodeString on every string, then fpiRecoverEdge on every pair that shares no edge.
// False when some pair stays without an edge.
bool fpForceNodeStrings(std::vector<MeshNodeString>& strings, meshrec& mesh);
// Add Breaklines: with a wait cursor and the prompt "Inserting Selected Breaklines...", inserts the
// crossings (insertCrossings), forces the strings into the mesh and recomputes every element
// centroid. False when some segment is no edge.
bool fpInsertNodeStrings(const std::vector<MeshNodeString>& strings, bool zFromString, bool insertCrossings,
                         elementlisttype& elements, meshrec& mesh);
