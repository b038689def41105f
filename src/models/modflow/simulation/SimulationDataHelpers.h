#pragma once
// Small operations on the simulation's data that several writers and dialogs share: a vector of
// cell activities applied to the grid, the simulation's own dataset list, and the numbering of
// items that share a key.
#include <cstdint>
#include <map>
#include <vector>

// Sets every cell's IBOUND from a vector with one value per 3D grid cell; a vector of another
// length changes nothing. 0 without a simulation, else 1.
int mfApplyIboundVector(const std::vector<int32_t>& ibound);
// The simulation's dataset list holds a dataset.
bool mfHasSimulationDataset();
// Stores the value at the cell index (from 0) of the first dataset of that list; false without a
// simulation or when the dataset does not take it.
bool mfSetSimulationDatasetValue(int value, int cellIndex);
// The item's number becomes one more than the largest number held by an item of its key (the
// item itself included); std::out_of_range for an item outside keys or numbers.
void mfNumberWithinKey(const std::multimap<int, int>& itemsByKey, const std::vector<int>& keys, int item,
                       std::vector<int>& numbers);
