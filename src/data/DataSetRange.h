#pragma once
// Keeping a dataset's step and overall minimum and maximum right after its values were edited.
#include <cstddef>
#include <vector>

class functionrec;

// The smallest and largest of the first count values that count: on a grid (gridType OBJECT_GRID2D or
// OBJECT_GRID3D) those of its active cells or nodes, every value for gridType 0. False when none counts.
bool fnValueRangeOn(int gridType, const std::vector<float>& values, const std::vector<unsigned char>& flags,
                    std::size_t count, float& low, float& high);

// The project's relative data tolerance: 1e-10 until the data extents are first computed, which set
// it (never below 1e-6). A new project resets it.
void fnSetDataTolerance(double tolerance);
double fnGetDataTolerance();
void fnResetDataTolerance();

// Makes the dataset's overall range the largest step maximum and the smallest step minimum.
void fnSetRangeFromSteps(functionrec& dataset);

// After one value of the current step changed from oldValue to newValue: widens the step's and the
// dataset's range to the new value, and rescans the step when the old value may have been its
// minimum or maximum (always when forced). On grids only active cells or nodes are scanned.
void fnUpdateRangeAfterEdit(double newValue, functionrec* dataset, double oldValue, bool force);
