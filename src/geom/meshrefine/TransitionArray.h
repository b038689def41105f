#pragma once
// The elements around the refined region that must be split as transitions, so the mesh stays
// conforming. A node of the refined region carries refinement mark 1 (its `mark`); every edge with a
// marked end is split at its midpoint in every element that holds it. An element in the array has
// visit byte (`mark`) 1; 10 marks an element taken into a refined column.
#include <vector>

struct elementrec;
struct noderec;
struct nodelistrec;

inline constexpr unsigned char kVisitInTransitionArray = 1;

// The array, in the order the refined region's main loop found its elements.
std::vector<elementrec*>& mriTransitionArray();
// Empties it and gives its storage back.
void mriEmptyTransitionArray();
// Every node's refinement mark back to 0.
void mriClearRefinementMarks(nodelistrec& nodes);
// Appends each unvisited, unselected element of the node's use list and marks it visited. 0, or 1
// after an out-of-memory report (the elements stored so far stay).
int mriPutElemsAdjToNodeInTransArray(noderec* node);
