#include "models/modflow/bccache/StreamIOCache.h"

#include <stdexcept>

#include "models/modflow/bc/BcStore.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kWidth = 4, kSlope = 5, kRoughness = 6;

}  // namespace

EMfBcIOCacheStr::~EMfBcIOCacheStr() {
  FlushAll();
  EMfModelData* data = mfModelData().get();
  if (data && !segmentIds.empty()) data->SetStreamSegments(segmentIds, segmentFlows, tributaries, upstreamIds);
}

void EMfBcIOCacheStr::Flush() {
  EMfModelData* data = mfModelData().get();
  EMfBcStore* store = data ? data->GetBcStore() : nullptr;
  EContinuousArray3D block;
  if (!cellIds.empty() && store && ChunkBlock(&block))
    store->AddStreamCellsFromCache(chunkStart, cellIds, names, mapIds, factors, ifaces, reachSegmentIds, block);
  KeepOneSlot();
}

void EMfBcIOCacheStr::RepeatLastPeriod(int unused) {
  EMfBcIOCache::RepeatLastPeriod(unused);
  // The flows are kept for every period of the simulation, so a period that begins a chunk after a
  // flush repeats the flows of the period before it as well.
  if (currentSlot < 0 || chunkStart + currentSlot < 1) return;
  const size_t period = static_cast<size_t>(chunkStart + currentSlot);
  try {
    for (std::vector<double>& flows : segmentFlows) flows.at(period) = flows.at(period - 1);
  } catch (const std::out_of_range&) {
    // A period beyond the simulation's has no flow to repeat.
  }
}

void EMfBcIOCacheStr::AddCell(int cellId, double flow, double stage, double conductance, double bottom, double top,
                              int segment, int reach, int iface, std::vector<int>& occurrences) {
  const int before = NumEntries();
  const double values[4] = {stage, conductance, bottom, top};
  if (chunkStart + currentSlot != reachesPeriod) {
    periodReaches.clear();
    reachesPeriod = chunkStart + currentSlot;
  }
  periodReaches.push_back(StoreRecord(cellId, 1.0, "", "", iface, values, 4, occurrences));
  if (NumEntries() > before) reachSegmentIds.push_back(segment);
  try {
    const size_t period = static_cast<size_t>(chunkStart + currentSlot);
    if (segment > static_cast<int>(segmentIds.size())) {
      segmentIds.push_back(segment);
      upstreamIds.push_back(0);
      tributaries.emplace_back();
      segmentFlows.emplace_back(static_cast<size_t>(mfGetNumStressPeriods()), 0.0);
      segmentFlows.back().at(period) = flow;
    } else if (reach == 1) {
      segmentFlows.at(static_cast<size_t>(segment - 1)).at(period) = flow;
    }
  } catch (const std::out_of_range&) {
    // A segment number below 1 or a period beyond the simulation's keeps no flow.
  }
}

void EMfBcIOCacheStr::SetReachExtras(double width, double slope, double roughness) {
  const bool listed = reachesPeriod == chunkStart + currentSlot && reachCounter >= 0 &&
                      reachCounter < static_cast<int>(periodReaches.size());
  const int entry = listed ? periodReaches[static_cast<size_t>(reachCounter)] : -1;
  try {
    Slot(kWidth, entry) = width;
    Slot(kSlope, entry) = slope;
    Slot(kRoughness, entry) = roughness;
  } catch (const std::out_of_range&) {
    // More extras than reaches of the period, or the reach's record was dropped: the counter still
    // moves on.
  }
  ++reachCounter;
}

int EMfBcIOCacheStr::AddTributaries(const int* numbers, int count) {
  if (segmentCounter < static_cast<int>(tributaries.size()))
    tributaries[segmentCounter].insert(tributaries[segmentCounter].end(), numbers, numbers + count);
  return ++segmentCounter;
}

int EMfBcIOCacheStr::SetUpstreamSegment(int number) {
  if (segmentCounter < static_cast<int>(upstreamIds.size())) upstreamIds[segmentCounter] = number;
  return ++segmentCounter;
}
