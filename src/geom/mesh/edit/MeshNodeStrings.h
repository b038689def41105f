#pragma once
// The node strings of the 2D and the 3D mesh: chains of nodes picked one after the other, newest first.
// Renumbering starts from the newest and Add Breaklines inserts it. Anything that deletes nodes or
// clears all selections empties them, so no string outlives its nodes.
#include <vector>

struct noderec;

using MeshNodeString = std::vector<noderec*>;

std::vector<MeshNodeString>& meGet2DNodeStrings();
// The newest string, or null when there is none.
const MeshNodeString* meNewest2DNodeString();
void meClear2DNodeStrings();
std::vector<MeshNodeString>& meGet3DNodeStrings();

// A blank string: no nodes, in no list.
MeshNodeString nsNewNodeString();
// A string that takes over the node references (which may be empty), pushed at the head of the list;
// every reference raises its node's string count by one, so a node twice in it counts 2. Null after
// the out-of-memory report "nsCreateNodeString". The pointer holds until the list changes.
MeshNodeString* nsCreateNodeString(std::vector<MeshNodeString>& list, MeshNodeString nodes);
// Takes the string out of the list, lowering the count of its nodes by one a reference; a string
// not in the list is left alone.
void nsDeleteNodeString(std::vector<MeshNodeString>& list, const MeshNodeString* string);
