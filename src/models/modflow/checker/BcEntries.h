#pragma once
// The conditions of one kind of the boundary-condition store as the MODFLOW checks read them: the
// cell of each entry and its values by [value row][entry][stress period].
#include <vector>

#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/griddata/ModelData.h"

// Kinds of the store.
enum { kBcRiver = 0, kBcDrain = 1, kBcGeneralHead = 2, kBcWell = 3, kBcStream = 4, kBcSpecifiedHead = 5 };

struct mfBcEntries {
  std::vector<int> ids;
  std::vector<BcCellSeries> values;
  int periods = 0;  // the value count of the first entry

  int Count() const { return static_cast<int>(ids.size()); }
  // 0 for a period past the entry's values.
  double Value(int row, int entry, int period) const;
};

// The entries of the kind; none without model data or values.
mfBcEntries mfiReadBcEntries(int kind);
// The code for every entry in an inactive cell, which also lets the window select hidden cells.
bool mfiCheckInactiveEntries(mcErrorList& list, const mfBcEntries& entries, const mfCheckGrid& grid, int code);
