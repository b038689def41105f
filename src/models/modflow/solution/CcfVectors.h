#pragma once
// Flow vectors from the face flows of a CCF function: a cell-centred vector dataset "Flow Vectors"
// and its magnitude "<name>_Mag" under the function's solution folder, one step per CCF step.
#include <vector>

#include "data/VectorValue.h"

class ECcfFunction;

// The vector of each cell (by id - 1) from the front-face (rows), right-face (columns) and
// lower-face (layers) flows, each put on the model axis the grid's direction runs along and with
// its sign. Inactive cells get 0; an empty flow array counts as zeros.
void mfComputeCellFlowVectors(std::vector<EVector3f>& vectors, const std::vector<float>& front,
                              const std::vector<float>& right, const std::vector<float>& lower, int cells);
// The names come from the function; prompt is kept for callers that would ask for one.
void mfGenerateCCFVectors(bool prompt, ECcfFunction& record);
