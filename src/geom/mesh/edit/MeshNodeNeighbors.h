#pragma once
// The neighbourhood of a 2D mesh node that node editing needs: the corners joined to it by element
// edges, each with the midside node of that edge in quadratic elements, so that the midside nodes
// can follow the node and the centroids around it can be brought up to date.
#include <vector>

struct meshrec;
struct noderec;

struct meNeighborNode {
  noderec* node = nullptr;
  noderec* midside = nullptr;  // null for an edge of a linear element
};
// Newest first: each neighbour appears once, in reverse order of discovery.
using meNeighborList = std::vector<meNeighborNode>;

// Puts (node, midside) at the head unless the node is already listed; the first insertion wins.
bool meiInsertNode(meNeighborList& list, noderec* node, noderec* midside);
// The list is emptied first, then filled from every element that uses the node.
void meiCollectNeighborNodes(const noderec* node, meNeighborList& list);
void meiFreeNodeList(meNeighborList& list);
void meiUpdateCentroidsAroundNode(const noderec* node);
// After the node moved: each listed midside node goes to the midpoint of the node and its neighbour.
// Its value becomes its own z when the mesh's active dataset is the elevation, else the mean of the
// two ends' values.
void meiUpdateMidsideNodes(const noderec* node, const meNeighborList& list, bool activeIsElevation);
// The node values are the elevation unless a dataset other than the elevation is active.
bool meActiveIsElevation(const meshrec& mesh);
