/*
 * Reduces the specified-head entries in the store so that a cell named by several entries ends up
 * with consistent heads. mfiResolveSpecifiedHeadCells reads ids, feature keys, factors and heads
 * as parallel arrays, groups the entry indices by cell and lets resolveCell pick and merge the
 * survivors. It then scales their heads, sets the cell's starting head and writes the result back.
 * All indices refer to the store's order at reading time, so nothing may be added or removed until
 * the end.
 */
#include "models/modflow/maptomf/SpecifiedHeadConflicts.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

constexpr int kSpecifiedHeadConflictsSpecHead = 5;

// The feature kind word of a feature key: "POINT", "ARC" or "POLY".
std::string kindWord(const std::string& mapId) {
  std::istringstream in(mapId);
  std::string guid, word;
  in >> guid >> word;
  return word;
}

struct Heads {
  BcCellSeries start, end;
  std::vector<double> factors;
  std::vector<std::string> mapIds;
};

// The surviving entries of one cell (store indices) with their weights; the others go to removed.
std::vector<std::pair<int, double>> resolveCell(const std::vector<int>& entries, Heads& h, std::vector<int>& removed) {
  // The kinds are ranked, not blended: with one point and two arc entries in the cell, only the
  // point stays and both arcs go to removed, whatever their factors.
  std::map<std::string, std::vector<int>> byKind;
  for (int n : entries) byKind[kindWord(h.mapIds[n])].push_back(n);
  const char* winner = byKind.count("POINT") ? "POINT" : byKind.count("ARC") ? "ARC" : "POLY";
  for (const auto& [word, list] : byKind)
    if (word != winner) removed.insert(removed.end(), list.begin(), list.end());
  // Pieces of one feature merge into the first of them, which then stands for their whole share.
  std::vector<std::pair<int, double>> winners;
  std::map<std::string, std::size_t> firstOf;
  for (int n : byKind[winner]) {
    // The map remembers where in winners a feature's first piece sits. Later pieces add their
    // factor there and are marked for removal.
    const auto [at, isNew] = firstOf.emplace(h.mapIds[n], winners.size());
    if (isNew)
      winners.push_back({n, 0.0});
    else
      removed.push_back(n);
    winners[at->second].second += h.factors[n];
  }
  for (const auto& [first, total] : winners) {
    // Guards the division below; the first piece then keeps the heads it had.
    if (total == 0.0) continue;
    for (std::size_t p = 0; p < h.start[first].size(); ++p) {
      double start = 0.0, end = 0.0;
      for (int n : byKind[winner])
        if (h.mapIds[n] == h.mapIds[first]) {
          // Pieces with factors 1 and 3 and heads 10 and 20 give 0.25 * 10 + 0.75 * 20 = 17.5. The
          // sums are formed in locals because the first piece is itself one of the inputs and must
          // be read before it is overwritten.
          start += h.factors[n] / total * h.start[n][p];
          end += h.factors[n] / total * h.end[n][p];
        }
      h.start[first][p] = start;
      h.end[first][p] = end;
    }
  }
  return winners;
}

// A specified-head cell starts at the heads its entries add up to.
void setStartingHead(int cellId, double head) {
  const gridrec& grid = ge3DGrid();
  if (cellId < 1 || cellId > static_cast<int>(grid.cells.size())) return;
  gridcellrec* cell = grid.cells[static_cast<std::size_t>(cellId - 1)];
  if (mfCellRecord(cell)) mfCellRecord(cell)->startingHead = head;
}

}  // namespace

void mfiResolveSpecifiedHeadCells() {
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  // Entries still waiting in the cache would be missing from the arrays read below.
  if (EMfBcCacheSet* caches = mfCurrentBcCacheSet()) caches->specHead.Flush();
  if (data->GetNumBcs(kSpecifiedHeadConflictsSpecHead) == 0) return;
  std::vector<int> ids;
  Heads h;
  std::vector<BcCellSeries> values;
  if (!data->GetBcCellIds(kSpecifiedHeadConflictsSpecHead, &ids) || !data->GetBcMapIds(kSpecifiedHeadConflictsSpecHead, &h.mapIds) ||
      !data->GetBcFactors(kSpecifiedHeadConflictsSpecHead, &h.factors) || !data->GetChdValues(&values) || values.size() < 2)
    return;
  h.start = std::move(values[0]);
  h.end = std::move(values[1]);
  // The arrays are indexed by the same entry number, so a shorter one would be read out of bounds;
  // in that case the store is left untouched.
  if (h.mapIds.size() < ids.size() || h.factors.size() < ids.size() || h.start.size() < ids.size() ||
      h.end.size() < ids.size())
    return;
  std::map<int, std::vector<int>> byCell;
  for (int n = 0; n < static_cast<int>(ids.size()); ++n) byCell[ids[n]].push_back(n);
  std::vector<int> removed;
  bool changed = false;
  for (const auto& [cell, entries] : byCell) {
    if (entries.size() < 2) continue;
    changed = true;
    const auto winners = resolveCell(entries, h, removed);
    double total = 0.0;
    for (const auto& w : winners) total += w.second;
    double startingHead = 0.0;
    for (const auto& [n, weight] : winners) {
      const double share = total != 0.0 ? weight / total : 0.0;
      // Each winner keeps only its part of the head: weights 1 and 3 with heads 10 and 20 are
      // stored as 2.5 and 15, and their sum, 17.5, is the starting head. A single winner has a
      // share of 1 and keeps its heads.
      for (double& v : h.start[n]) v *= share;
      for (double& v : h.end[n]) v *= share;
      if (!h.start[n].empty()) startingHead += h.start[n].front();
    }
    setStartingHead(cell, startingHead);
  }
  if (!changed) return;
  // The heads still have one slot per old entry, so they go back before the removal changes the
  // numbering.
  data->SetSpecHeadValues(h.start, h.end);
  data->RemoveBcCellsAt(kSpecifiedHeadConflictsSpecHead, removed);
}
