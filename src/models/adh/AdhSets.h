#pragma once
// Making the ADH sets from the 3D mesh selection, taking them away again, and showing a set on the
// mesh: node and face sets as the mesh selection, edge sets as an exclusive-or highlight. A new set's
// id is one more than the largest of its kind, so that an id freed by a deletion is never reused while
// conditions may still name it.
#include <string>
#include <utility>
#include <vector>

#include "models/adh/AdhSimulation.h"

int adNextNodeSetId();
int adNextFaceSetId();
int adNextEdgeSetId();

// The nodes selected on the 3D mesh, in the order of its node list.
void adCreateNodeSet(const std::string& name);
// The selected boundary faces of the 3D mesh in the order of its face list; their (element id,
// local face) pairs also go to faceSetFaceLists.
void adCreateFaceSet(const std::string& name);
// The consecutive node pairs of the 3D mesh's node strings that no earlier edge set took: an edge
// (first id, second id) goes into one edge set only, for the whole program run; the reverse pair is
// another edge.
void adCreateEdgeSet(const std::string& name);
std::vector<std::pair<int, int>>& adKnownEdges();

// Remove the set at that position (nothing outside the list); the face set takes its face list along.
void adDeleteNodeSet(int index);
void adDeleteFaceSet(int index);
void adDeleteEdgeSet(int index);

// The edge set whose edges are drawn highlighted: an index into edgeSets, -1 for none; New and Delete
// Simulation reset it. An index that the list does not reach counts as none.
int adCurrentEdgeSet();
void adSetCurrentEdgeSet(int index);

// Adds the set's members to the 3D mesh's node or face selection.
void adSelectNodeSet(const adhnodesetrec& set);
void adSelectFaceSet(const adhfacesetrec& set);
// Empties the 3D mesh's node selection, or unselects every boundary face, drawing them off.
void adClearNodeSelection();
void adClearFaceSelection();
// Draws the edges of the set at that position in exclusive-or: a mark at each edge's first node (and
// the last edge's second node) and the line between; a second drawing restores the picture. Edges
// whose node is gone are skipped; an index outside the list draws nothing.
void adDrawEdgeSetHighlight(int index);
// Takes the current edge set's highlight off and draws the set at that position instead, which then
// is current.
void adMoveEdgeHighlight(int index);

// The flag byte of a node by its id (0 when the array does not reach it).
unsigned char adGetNodeFlags(int nodeId);
// Stores the byte of a node; an array too short first grows to the 3D mesh's node count with zeros.
// False when even then it does not reach the node.
bool adSetNodeFlags(int nodeId, unsigned char flags);
