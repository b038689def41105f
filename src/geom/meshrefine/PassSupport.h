#pragma once
// What the refinement passes share: the elements they walk, the warning for an element of no 3D
// shape, the relinking of every element to its nodes at their end, and asking ahead for the nodes of
// the element they split next.
#include <vector>

struct elementrec;

// The elements in list order, all or only the selected ones; false after an out-of-memory report
// naming the routine.
bool mriListElements(bool selectedOnly, std::vector<elementrec*>& elements, const char* routine);
// format holds one %d for the node count.
void mriWarnIllFormedElement(int numNodes, const char* format);
// Empties every node's use list and links every element of the 3D mesh into its nodes' lists.
void mriRelink3DMesh();
// A pass reads the corners of each element it splits, long out of the cache on a large mesh: it asks
// for the next element's while it splits the current one.
void mriPrefetchNodesOf(const elementrec* element);
