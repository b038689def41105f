// The store's operations on the stream's segments, and the sort of its reaches by segment.
#include "models/modflow/bc/BcStore.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcStoreWork.h"
#include "models/modflow/bc/BcTextSlots.h"

bool EMfBcStore::SetStreamSegments(const std::vector<int>& segmentIds, const std::vector<std::vector<double>>& flows,
                                   const std::vector<std::vector<int>>& tributaries,
                                   const std::vector<int>& upstreamIds) {
  // Empty flows leave the stored segments as they are and report success, so this call cannot be
  // used to clear them.
  if (flows.empty()) return true;
  return WithFile([&] { return stream.SetSegments(segmentIds, flows, tributaries, upstreamIds); });
}

bool EMfBcStore::GetStreamSegments(std::vector<int>* segmentIds, std::vector<std::vector<double>>* flows,
                                   std::vector<std::vector<int>>* tributaries, std::vector<int>* upstreamIds) {
  // All four lists are emptied first, so they hold nothing from an earlier call if the file cannot
  // be opened.
  segmentIds->clear();
  flows->clear();
  tributaries->clear();
  upstreamIds->clear();
  return WithFile([&] { return stream.GetSegments(segmentIds, flows, tributaries, upstreamIds); });
}

bool EMfBcStore::SetSegmentFlows(const std::vector<std::vector<double>>& flows) {
  const int segments = static_cast<int>(flows.size());
  // The first segment sets the number of periods for the whole block. No segments or no periods
  // means nothing to write, which is a success.
  const int periods = flows.empty() ? 0 : static_cast<int>(flows.front().size());
  if (segments == 0 || periods == 0) return true;
  std::vector<double> block(static_cast<size_t>(segments) * periods, 0.0);
  // Each segment fills one run of periods. With 3 periods, segment 1 starts at item 3; a shorter
  // list keeps zeros at its end and a longer one is cut.
  for (int s = 0; s < segments; ++s)
    std::copy_n(flows[s].begin(), std::min<size_t>(flows[s].size(), periods), block.begin() + s * periods);
  return WithFile([&] {
    return bcWriteDoubleBlock(fileId, std::string(stream.Name()) + "/" + kBcSegmentFlows, 0, segments, 0, periods,
                              block.data());
  });
}

bool EMfBcStore::GetReachSegmentIds(std::vector<int>* out) {
  out->clear();
  return WithFile([&] { return stream.GetReachSegmentIds(out); });
}

namespace {

// Reaches by ascending segment number, each segment's from its last reach to its first.
std::vector<int> segmentOrder(const std::vector<int>& reachSegments) {
  // The result holds old indices in their new order: segments {2, 1, 2, 1} give {3, 1, 2, 0}.
  // Because the reaches inside a segment are turned round, applying it to an already sorted list
  // turns them round again.
  std::vector<int> order(reachSegments.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return reachSegments[a] != reachSegments[b] ? reachSegments[a] < reachSegments[b] : a > b;
  });
  return order;
}

// Entry k of the result is the old entry order[k]. The checked at() throws std::out_of_range when
// a list is shorter than the order, which the reach part of SortStreamSegments turns into a false
// result.
template <typename T>
std::vector<T> reordered(const std::vector<T>& list, const std::vector<int>& order) {
  std::vector<T> out;
  out.reserve(order.size());
  for (int index : order) out.push_back(list.at(static_cast<size_t>(index)));
  return out;
}

}  // namespace

// Sorts the reaches first and then the table of segments. The second part runs even if the first
// failed, and the result is true only if both went well.
bool EMfBcStore::SortStreamSegments() {
  if (stream.NumCells() == 0) return true;
  // One bracket for the whole sort, whatever the caller's.
  BeginKeepOpen();
  // BeginKeepOpen gives no result here, so the file id tells whether the file is open.
  bool sorted = fileId != -1;
  try {
    std::vector<int> segments, ids, iface;
    std::vector<double> factors;
    std::vector<std::string> names, mapIds;
    EContinuousArray3D values;
    const std::string valuesPath = stream.Name() + "/" + kBcProperty;
    // Everything is read into memory before the first write, because the sets are rewritten in
    // place.
    if (sorted && stream.GetReachSegmentIds(&segments) && stream.GetCellIds(&ids) && stream.GetIface(&iface) &&
        stream.GetFactors(&factors) && stream.GetNames(&names) && stream.GetMapIds(&mapIds) &&
        bcReadValueSet(fileId, valuesPath, &values)) {
      const std::vector<int> order = segmentOrder(segments);
      EContinuousArray3D moved;
      // Thrown to share the path of a list that is too short: the catch below skips the writes and
      // goes on to the segments.
      if (!moved.SetSize(values.Ni(), values.Nj(), values.Nk(), 0.0)) throw std::out_of_range("");
      for (int v = 0; v < values.Ni(); ++v)
        for (size_t k = 0; k < order.size(); ++k)
          for (int p = 0; p < values.Nk(); ++p)
            moved.at(v, static_cast<int>(k), p) = values.at(v, order[k], p);
      const std::string group = stream.Name() + "/";
      const int origin[3] = {0, 0, 0};
      // The sets are matched by cell position, so every one of them must be rewritten with the
      // same order.
      sorted = bcWriteInts(fileId, group + kBcCellIds, 0, reordered(ids, order)) &&
               bcWriteInts(fileId, group + kBcReachSegments, 0, reordered(segments, order)) &&
               bcWriteInts(fileId, group + kBcIface, 0, reordered(iface, order)) &&
               bcWriteDoubles(fileId, group + kBcFactors, 0, reordered(factors, order)) &&
               bcWriteTexts(fileId, group + kBcNames, 0, reordered(names, order)) &&
               bcWriteTexts(fileId, group + kBcMapIds, 0, reordered(mapIds, order)) &&
               bcWriteValueBlock(fileId, valuesPath, origin, moved);
    }
  } catch (const std::out_of_range&) {
    // The cells stay as they were; the segments are still sorted below.
    sorted = false;
  }
  std::vector<int> segmentIds, upstreamIds;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  if (GetStreamSegments(&segmentIds, &flows, &tributaries, &upstreamIds)) {
    std::vector<int> order(segmentIds.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return segmentIds[a] < segmentIds[b]; });
    // The write stands before the test of sorted, so that an earlier failure does not
    // short-circuit it.
    sorted = SetStreamSegments(reordered(segmentIds, order), reordered(flows, order), reordered(tributaries, order),
                               reordered(upstreamIds, order)) &&
             sorted;
  }
  // Balances BeginKeepOpen above; a return added between the two would skip it.
  EndKeepOpen();
  return sorted;
}
