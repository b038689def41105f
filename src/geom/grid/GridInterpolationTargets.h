#pragma once
// The points an interpolation to a grid fills: the cell centres by cell id of a cell-centred grid,
// else the nodes by node id.
#include <vector>

struct gridrec;

// x, y, z per target; with hidden given, one byte per target, 1 where the cell (or every cell around
// the node, inactive ones included) is hidden. False, after the out-of-memory message, when the
// lists cannot be made.
bool geCollectInterpolationTargets(const gridrec& grid, bool is2D, std::vector<double>& targets,
                                   std::vector<unsigned char>* hidden);
