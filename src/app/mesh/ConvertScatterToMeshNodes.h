#pragma once
// Scatter Points -> Mesh Nodes: replaces the 2D mesh (when the user agrees) by the nodes of the
// active 2D scatter set, then offers to delete the set.
void bmConvertScatterTo2DMeshNodes();
// The entry the Scatter Points menu calls.
void meScatterPointsToMeshNodes();
