#pragma once
// What the refinement passes share: the elements they walk, the warning for an element of no 3D
// shape, the linking of elements to their nodes, and asking ahead for the nodes of the element they
// split next.
#include <vector>

struct elementrec;
struct elementlisttype;

// The elements in list order, all or only the selected ones; false after an out-of-memory report
// naming the routine.
bool mriListElements(bool selectedOnly, std::vector<elementrec*>& elements, const char* routine);
// format holds one %d for the node count.
void mriWarnIllFormedElement(int numNodes, const char* format);
// Empties every node's use list and links every element of the 3D mesh into its nodes' lists.
void mriRelink3DMesh();
// Links the elements a split put at the head of the list, down to the one that headed it before.
// A pass that replaces every element drops all links at its start and links each split's pieces
// while they are fresh in the cache: no walk of a use list to take the replaced element off it, and
// no relink of the whole mesh at the end.
void mriLinkNewElements(const elementlisttype& elements, const elementrec* headBefore);
// A pass reads the corners of each element it splits, long out of the cache on a large mesh: it asks
// for the next element's while it splits the current one.
void mriPrefetchNodesOf(const elementrec* element);
