/*
 * Deep-copies the four parallel arrays of a cell list; a null source array stays null, and a zero
 * or negative count gives null arrays and count 0.
 */
#include "models/modflow/mapcells/CellsInfo.h"

#include <algorithm>

#include "map/features/FeatureRecords.h"

void mfCopyCellsInfo(farcproprec& destination, const farcproprec& source) {
  const int count = std::max(source.arrayCount, 0);
  for (int i = 0; i < 4; ++i) {
    destination.arrays[i] = nullptr;
    if (!source.arrays[i] || count == 0) continue;
    destination.arrays[i] = new double[static_cast<size_t>(count)];
    std::copy_n(source.arrays[i], count, destination.arrays[i]);
  }
  destination.arrayCount = count;
}
