/*
 * Turns barriers into ordered cell pairs and back. Pairs come either from the stored layer lists
 * or from table rows, which should first pass the row check; both ways end in the same sort, which
 * also drops duplicates. The rebuild empties the stored data and appends the pairs layer by layer,
 * so the pairs must be collected before it runs. The lookups work on the stored lists directly and
 * accept the two cells in either order.
 */
#include "models/modflow/simulation/BarrierPairs.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// The five column bits together: 1 + 2 + 4 + 8 + 16 = 31.
constexpr unsigned char kAllColumns = 0x1F;

bool inRange(int value, int count) { return value >= 1 && value <= count; }

}  // namespace

BarrierCellPair::BarrierCellPair(gridcellrec* a, gridcellrec* b) : m_first(a) {
  // A rejected second cell leaves the pair with a as its first cell and no second one, so
  // IsComplete is false.
  if (!a || !b || a == b || a->k() != b->k()) return;
  // Cells at row 5, column 3 and row 4, column 3 are stored with row 4 first. Because of this
  // fixed order, a barrier given from either side yields the same pair.
  const bool swap = b->i() < a->i() || (b->i() == a->i() && b->j() < a->j());
  m_first = swap ? b : a;
  m_second = swap ? a : b;
}

bool BarrierCellPair::operator<(const BarrierCellPair& other) const {
  // These two tests keep the order valid for std::stable_sort: complete pairs come before
  // incomplete ones, and two incomplete pairs count as equal. They also keep the null cells from
  // being read below.
  if (!IsComplete()) return false;
  if (!other.IsComplete()) return true;
  return std::make_tuple(m_first->k(), m_first->i(), m_second->i(), m_first->j(), m_second->j()) <
         std::make_tuple(other.m_first->k(), other.m_first->i(), other.m_second->i(), other.m_first->j(),
                         other.m_second->j());
}

std::vector<unsigned char> mfCheckBarrierRows(const std::vector<mfbarrierrow>& rows, int numRows, int numColumns,
                                              int numLayers) {
  std::vector<unsigned char> marks(rows.size(), 0);
  for (size_t r = 0; r < rows.size(); ++r) {
    const mfbarrierrow& row = rows[r];
    unsigned char& m = marks[r];
    if (!inRange(row.k, numLayers)) m |= 0x01;
    if (!inRange(row.i1, numRows)) m |= 0x02;
    if (!inRange(row.j1, numColumns)) m |= 0x04;
    if (!inRange(row.i2, numRows)) m |= 0x08;
    if (!inRange(row.j2, numColumns)) m |= 0x10;
    // The neighbour test makes sense only for indices inside the grid. Row 3, columns 4 and 5
    // pass; a diagonal step or the same cell twice marks all five columns.
    if (m) continue;
    const bool neighbours = (row.i1 == row.i2 && std::abs(row.j1 - row.j2) == 1) ||
                            (row.j1 == row.j2 && std::abs(row.i1 - row.i2) == 1);
    if (!neighbours) m = kAllColumns;
  }
  return marks;
}

void mfSortBarrierPairs(BarrierPairList& pairs) {
  // std::unique compares adjacent entries only, so the sort must come first; its stability is what
  // makes the earliest of several equal pairs, and its value, survive.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto same = [](const auto& a, const auto& b) { return !(a.first < b.first) && !(b.first < a.first); };
  pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
}

BarrierPairList mfCollectBarrierPairs() {
  BarrierPairList pairs;
  const mfhfbrec* data = mfBarrierData().get();
  if (!data) return pairs;
  pairs.reserve(data->numBarriers);
  for (const mfhfblayerrec* e = data->layers.get(); e; e = e->next.get())
    for (const mfbarrierrec* b = e->first.get(); b; b = b->next.get())
      pairs.emplace_back(BarrierCellPair(b->cell1, b->cell2), b->hydraulicCharacteristic);
  mfSortBarrierPairs(pairs);
  return pairs;
}

BarrierPairList mfBarrierRowPairs(const std::vector<mfbarrierrow>& rows) {
  BarrierPairList pairs;
  pairs.reserve(rows.size());
  for (const mfbarrierrow& row : rows)
    pairs.emplace_back(BarrierCellPair(geGet3DCell(row.i1, row.j1, row.k), geGet3DCell(row.i2, row.j2, row.k)),
                       row.hydraulicCharacteristic);
  mfSortBarrierPairs(pairs);
  return pairs;
}

bool mfReplaceBarriers(const BarrierPairList& pairs) {
  // Pairs point to grid cells and carry their own values, not barrier records, so they remain
  // usable after this.
  mfDeleteBarriers(mfBarrierData());
  if (!mfInitializeBarrier()) return false;
  mfhfbrec& data = *mfBarrierData();
  // Sorted pairs come layer by layer; each list is appended at its tail, not walked per barrier.
  std::vector<std::unique_ptr<mfbarrierrec>*> tails;
  // Entry n of tails belongs to layer n + 1 and points to the empty link at which that layer's
  // list will grow.
  for (mfhfblayerrec* e = data.layers.get(); e; e = e->next.get()) tails.push_back(&e->first);
  for (const auto& [pair, characteristic] : pairs) {
    gridcellrec* a = pair.First();
    if (!a) continue;
    const int layer = a->k() > 1 ? a->k() : 1;
    // A pair in a layer without an entry is skipped and not counted; the result is still true.
    if (layer > static_cast<int>(tails.size())) continue;
    auto made = std::make_unique<mfbarrierrec>();
    made->cell1 = a;
    made->cell2 = pair.Second();
    made->hydraulicCharacteristic = characteristic;
    *tails[layer - 1] = std::move(made);
    // The tail moves on only after the record is linked in, since the next link lives inside that
    // record.
    tails[layer - 1] = &(*tails[layer - 1])->next;
    // Records are linked in directly here, so the layer's count and the total must be raised by
    // hand to match the lists.
    ++mfHFBLayerEntry(layer)->numBarriers;
    ++data.numBarriers;
  }
  return true;
}

// Walks every layer's list. The record stays owned by the barrier data, so the pointer is dead
// once mfReplaceBarriers has run.
mfbarrierrec* mfFindBarrier(const gridcellrec* a, const gridcellrec* b) {
  const mfhfbrec* data = mfBarrierData().get();
  if (!data || !a || !b) return nullptr;
  for (mfhfblayerrec* e = data->layers.get(); e; e = e->next.get())
    for (mfbarrierrec* r = e->first.get(); r; r = r->next.get())
      if ((r->cell1 == a && r->cell2 == b) || (r->cell1 == b && r->cell2 == a)) return r;
  return nullptr;
}

bool mfHasBarrier(const gridcellrec* a, const gridcellrec* b) { return mfFindBarrier(a, b) != nullptr; }
