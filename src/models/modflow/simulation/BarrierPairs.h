#pragma once
// Barriers as the tables show them: the two cells of one as an ordered pair, the (k, i1, j1, i2, j2)
// rows a table is read into, the check of those rows against the grid, and the lookups and bulk
// rebuild of the barrier data by cell pair.
#include <utility>
#include <vector>

struct gridcellrec;
struct mfbarrierrec;

class BarrierCellPair {
 public:
  BarrierCellPair() = default;
  // The lower row first, at equal rows the lower column. A second cell that is the first itself or
  // lies in another layer is not taken.
  BarrierCellPair(gridcellrec* a, gridcellrec* b);

  gridcellrec* First() const { return m_first; }
  gridcellrec* Second() const { return m_second; }
  bool IsComplete() const { return m_first && m_second; }
  // By layer, first row, second row, first column, second column; a pair missing a cell is never
  // before another.
  bool operator<(const BarrierCellPair& other) const;

 private:
  gridcellrec* m_first = nullptr;
  gridcellrec* m_second = nullptr;
};

using BarrierPairList = std::vector<std::pair<BarrierCellPair, double>>;

struct mfbarrierrow {
  int k = 0, i1 = 0, j1 = 0, i2 = 0, j2 = 0;  // from 1
  double hydraulicCharacteristic = 0.0;
};

// Bit c - 1 set for each of the columns 1-5 (k, i1, j1, i2, j2) of a row that is bad: an index outside
// the grid marks its column, two cells in range that are not neighbours in the layer mark all five.
std::vector<unsigned char> mfCheckBarrierRows(const std::vector<mfbarrierrow>& rows, int numRows, int numColumns,
                                              int numLayers);

// Sorted by pair, of equal pairs the first in the list kept.
void mfSortBarrierPairs(BarrierPairList& pairs);
// Every barrier of the data as its pair, sorted, duplicates dropped.
BarrierPairList mfCollectBarrierPairs();
// The rows (already checked) as pairs of 3D grid cells, sorted, of equal pairs the earlier row kept.
BarrierPairList mfBarrierRowPairs(const std::vector<mfbarrierrow>& rows);
// The barrier data becomes an empty record with the pairs added in order; false when the record
// could not be made.
bool mfReplaceBarriers(const BarrierPairList& pairs);

// A barrier between the two cells, in either order.
mfbarrierrec* mfFindBarrier(const gridcellrec* a, const gridcellrec* b);
bool mfHasBarrier(const gridcellrec* a, const gridcellrec* b);
