#pragma once
// Per-layer tables of the models (index 0 layer 1) as the grid's layer edits change them.
#include <vector>

// Layer k (from 1) gets a twin right below it holding a copy of its entry; a table that does not
// reach layer k is left alone.
template <typename T>
void mdInsertLayerCopy(std::vector<T>& table, int k) {
  if (k < 1 || k > static_cast<int>(table.size())) return;
  const T copy = table[k - 1];
  table.insert(table.begin() + k, copy);
}

// Layers first..last - 1 (0-based) go, so that layer last takes first's place and the later ones
// follow it.
template <typename T>
void mdRemoveLayersBefore(std::vector<T>& table, int first, int last) {
  const int end = last < static_cast<int>(table.size()) ? last : static_cast<int>(table.size());
  if (first < 0 || first >= end) return;
  table.erase(table.begin() + first, table.begin() + end);
}
