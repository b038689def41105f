#pragma once
// The full split of an element of any 3D shape, into tetrahedra or into smaller elements of its own
// shape; null for a node count that no 3D shape has.
struct elementrec;

using mriElementSplit = int (*)(elementrec* element, bool deleteParent);

mriElementSplit mriFullSplitOf(int numNodes, bool retainTypes);
