/*
 * Holds one replaceable source of borehole pairs and forwards requests to it.
 */
#include "geom/borehole/horizons/NeighbourBoreholePairs.h"

namespace {

abNeighbourPairsSource& pairsSource() {
  static abNeighbourPairsSource source;
  return source;
}

}  // namespace

void abSetNeighbourBoreholePairs(abNeighbourPairsSource source) { pairsSource() = std::move(source); }

void abGetNeighbourBoreholePairs(const ETreeItem* folder, std::vector<EAutoHorPair>& pairs) {
  // Cleared first, so nothing from an earlier call remains when folder is null.
  pairs.clear();
  if (folder && pairsSource()) pairsSource()(folder, pairs);
}
