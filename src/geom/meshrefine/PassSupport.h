#pragma once
// What the refinement passes over the 3D mesh share: the elements they walk, the warning for an
// element of no 3D shape, and the relinking of every element to its nodes at their end.
#include <vector>

struct elementrec;

// The elements in list order, all or only the selected ones; false after an out-of-memory report
// naming the routine.
bool mriListElements(bool selectedOnly, std::vector<elementrec*>& elements, const char* routine);
// format holds one %d for the node count.
void mriWarnIllFormedElement(int numNodes, const char* format);
// Empties every node's use list and links every element of the 3D mesh into its nodes' lists.
void mriRelink3DMesh();
