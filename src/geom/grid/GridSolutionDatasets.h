#pragma once
// A dataset of the 3D grid backed by a simulator's solution file (ASCII or binary dataset file): it
// keeps the file and loads its values the first time it is used. A file whose value or cell count
// is not the grid's is then refused, naming the file, and the dataset stays unloaded.
#include <string>

class ETreeItem;
class functionrec;

// Adds the dataset under the folder, named by the name its file stores (the file name when it
// stores none), with the reference time (DATASET_NONE: none) and the data code. Null when the tree
// refuses it.
functionrec* geAddGridSolutionDataset(ETreeItem* folder, const std::string& path, double refTime, int dataCode);
