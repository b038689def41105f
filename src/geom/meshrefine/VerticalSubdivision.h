#pragma once
// Dividing one sheet of layer elements (wedges, and the pyramids and tetrahedra where the layer
// pinches out) vertically into thinner elements. The caller gives a count for the top node of each
// vertical edge; an edge with count c gets c - 1 new nodes evenly between its ends. Where the edges of
// one element get different counts, the stack under the shortest column ends in pyramids and then
// tetrahedra, so that neighbours stay conforming. New nodes come from the world-node hash, so two
// elements that share a vertical edge share its new nodes.
//
// Element scratch byte (mark): kLayerVisited for elements the walk has seen or made, kLayerReplaced
// for elements whose replacements exist. The caller enters the mesh's nodes into the hash first
// (mriHashMeshNodes) and frees it afterwards, then deletes the replaced elements, renumbers, and
// links the new elements to their nodes (they are made unlinked).
#include <unordered_map>

struct elementrec;
struct noderec;

inline constexpr unsigned char kLayerReplaced = 0x02;
inline constexpr unsigned char kLayerVisited = 0x04;

// Subdivision count per top node of a vertical edge; below 2 leaves the edge whole.
using LayerSubdivisionCounts = std::unordered_map<const noderec*, int>;

enum class LayerSubdivision { kUnchanged, kReplaced, kFailed };

// Walks the layer from the start element across its side faces (never its top or bottom) and
// subdivides every element. False when an element is not a wedge, pyramid or tetrahedron, or when
// memory ran out (reported); the caller then gives up with "Unable to insert Nodes into mesh.
// Aborting.". An element whose stack could not be completed keeps its place: the stack made so far
// is removed again.
bool mriSubdivideLayerVertically(elementrec* start, const LayerSubdivisionCounts& counts);

// One element each. Unchanged when a top node has no count or nothing is to be divided; failed when
// memory ran out, with the element as it was.
LayerSubdivision mriSubdivideWedgeVertically(elementrec* wedge, const LayerSubdivisionCounts& counts);
// The pyramid's base is a vertical face and its apex the pinched edge.
LayerSubdivision mriSubdividePyramidVertically(elementrec* pyramid, const LayerSubdivisionCounts& counts);
// The vertical edge runs from corner 2 (top) to corner 1.
LayerSubdivision mriSplitTetAlongSubdividedEdge(const LayerSubdivisionCounts& counts, elementrec* tetrahedron);
