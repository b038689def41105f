#pragma once
// Writing the edited values of a dataset's current step: the dataset is rebuilt with every step of
// the old one and the current step's values replaced, its range recomputed over the values the
// object counts (every value of boreholes and the 1D mesh, and of the 2D and 3D mesh for vectors;
// else the object's own answer, or without one the value's activity in the step).
#include <vector>

#include "data/VectorValue.h"

class functionrec;

// The rebuilt dataset, which has taken the old one's place (the old one is deleted), or null with
// the old one untouched: no values, values that do not number numValues, a module kind without
// datasets (vectors: other than TIN, meshes and grids), or a file or step failure.
functionrec* fnReplaceScalarDatasetValues(int numValues, int numCells, const std::vector<float>& values,
                                          functionrec* old, int moduleKind);
functionrec* fnReplaceVectorDatasetValues(int numValues, int numCells, const std::vector<EVector3f>& values,
                                          functionrec* old, int moduleKind);
