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
