/*
 * Groups the boundary-condition cells of one kind by the map id text stored with them, and works
 * out how entries sharing a specified-head cell divide its flow. Cell ids and map ids are read in
 * parallel, and the position in them is the index a group entry carries. The collector may append
 * an occurrence number to the text, which the parser splits off again so that it does not become
 * part of the key.
 */
#include "models/modflow/observations/BcCellGroups.h"

#include <sstream>

#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"

namespace {

constexpr int kRiver = 0, kDrain = 1, kGeneralHead = 2, kSpecifiedHead = 5;

// The position in this table is the writer code, so the rows cannot be reordered. Store indexes
// are a separate numbering: code 0 is specified head, store index 5.
constexpr mfflowobskind kKinds[] = {
    {kSpecifiedHead, ".chob", "Specified Head", "spec. head", "chdf", 5},
    {kDrain, ".drob", "Drain", "drain, seepage face", "drnf", 3},
    {kRiver, ".rvob", "River", "river", "rivf", 1},
    {kGeneralHead, ".gbob", "General Head", "gen. head", "ghbf", 2},
};

// Ids start at 1: id 1 is cells[0], while 0 or an id past the end gives null.
gridcellrec* cellOfId(int id) {
  const gridrec& g = ge3DGrid();
  return id >= 1 && id <= static_cast<int>(g.cells.size()) ? g.cells[static_cast<std::size_t>(id - 1)] : nullptr;
}

// The entries of the kind in the same cell before each entry.
std::vector<int> occurrences(const std::vector<int>& cellIds) {
  std::multimap<int, int> byCell;
  std::vector<int> numbers(cellIds.size(), -1);
  for (std::size_t j = 0; j < cellIds.size(); ++j) {
    byCell.emplace(cellIds[j], static_cast<int>(j));
    mfNumberWithinKey(byCell, cellIds, static_cast<int>(j), numbers);
  }
  return numbers;
}

}  // namespace

const mfflowobskind* mfFlowObsKind(int writerCode) {
  return writerCode >= 0 && writerCode < 4 ? &kKinds[writerCode] : nullptr;
}

void mfAddBcCellToGroup(mfbccellgroups& groups, const std::string& text, int index, gridcellrec* cell) {
  std::istringstream in(text);
  std::string guid, type, x, y;
  int id = 0;
  // Text with fewer than five fields, such as an empty one, joins no group. x and y are read as
  // text so that the key repeats their digits exactly.
  if (!(in >> guid >> type >> id >> x >> y)) return;
  int occurrence = 0;
  if (!(in >> occurrence)) occurrence = 0;
  const std::string key = mfObsFormat("%s %s %d %s %s", guid.c_str(), type.c_str(), id, x.c_str(), y.c_str());
  groups[key].push_back({occurrence, index, cell});
}

void mfCollectBcCellGroups(mfbccellgroups& groups, int writerCode, std::string& prefix) {
  groups.clear();
  prefix.clear();
  const mfflowobskind* kind = mfFlowObsKind(writerCode);
  const EMfModelData* data = mfModelData().get();
  if (!kind || !data) return;
  prefix = kind->prefix;
  std::vector<int> cellIds;
  std::vector<std::string> mapIds;
  data->GetBcCellIds(kind->storeIndex, &cellIds);
  data->GetBcMapIds(kind->storeIndex, &mapIds);
  // Specified heads get no number appended; text without one is parsed as occurrence 0.
  const bool numbered = kind->storeIndex != kSpecifiedHead;
  const std::vector<int> counts = numbered ? occurrences(cellIds) : std::vector<int>(cellIds.size(), 0);
  for (std::size_t j = 0; j < cellIds.size() && j < mapIds.size(); ++j) {
    std::string text = mapIds[j];
    if (numbered && !text.empty()) text += mfObsFormat(" %d", counts[j]);
    mfAddBcCellToGroup(groups, text, static_cast<int>(j), cellOfId(cellIds[j]));
  }
}

bool mfComputeChdFlowFactors(std::vector<double>& factors) {
  const EMfModelData* data = mfModelData().get();
  if (!data) return false;
  std::vector<int> cellIds;
  std::vector<BcCellSeries> values;
  data->GetBcCellIds(kSpecifiedHead, &cellIds);
  data->GetChdValues(&values);
  factors.assign(cellIds.size(), 1.0);
  std::map<int, std::vector<std::size_t>> byCell;
  for (std::size_t j = 0; j < cellIds.size(); ++j) byCell[cellIds[j]].push_back(j);
  auto first = [&](std::size_t j) {
    return !values.empty() && j < values[0].size() && !values[0][j].empty() ? values[0][j][0] : 0.0;
  };
  // A factor is the entry's share of the first values in its cell: 10 and 30 give 0.25 and 0.75,
  // and a lone nonzero entry gives 1. An entry without a value counts as 0.
  for (const auto& [cell, entries] : byCell) {
    double sum = 0.0;
    for (std::size_t j : entries) sum += first(j);
    // Values summing to 0 would make every factor a division by zero; the cell's flow is
    // then shared equally.
    for (std::size_t j : entries) factors[j] = sum != 0.0 ? first(j) / sum : 1.0 / static_cast<double>(entries.size());
  }
  return true;
}
