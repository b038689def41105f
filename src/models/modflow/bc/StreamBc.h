#pragma once
// The stream package: list cells (reaches) with seven values, the segment number of each reach, and
// per segment its inflow in every period, at most ten tributaries and an upstream segment. A grid
// edit clears the stream, whose reaches must follow their segments in order.
#include "models/modflow/bc/SourceSinkBc.h"

// Tributary numbers a segment keeps.
inline constexpr int kMaxTributaries = 10;

class EMfBcStr : public EMfBcSourceSink {
 public:
  EMfBcStr() : EMfBcSourceSink("Stream", 7) {}

  bool ClearCells() override;
  void Reset() override;
  void GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) override;
  bool RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) override;
  bool CopyTo(EMfBc* target) override;
  bool CopyCellData(EMfBc* target) override;
  bool CreateSegmentDataSets() override;

  // Replaces the segment data: flows per segment and period (periods from the first segment's list),
  // tributaries beyond the tenth dropped. True unless a write fails.
  bool SetSegments(const std::vector<int>& segmentIds, const std::vector<std::vector<double>>& flows,
                   const std::vector<std::vector<int>>& tributaries, const std::vector<int>& upstreamIds);
  // numSegments ids and upstream ids (padded with 0), each segment's non-zero tributaries and its
  // flows over numPeriods periods.
  bool GetSegments(std::vector<int>* segmentIds, std::vector<std::vector<double>>* flows,
                   std::vector<std::vector<int>>* tributaries, std::vector<int>* upstreamIds) const;
  bool GetReachSegmentIds(std::vector<int>* out) const;
  // The segment numbers of reaches from the first one (new cells' come after AppendCells).
  bool SetReachSegmentIds(int first, const std::vector<int>& segments);

  int NumSegments() const { return numSegments; }

 protected:
  bool KeepExtraCellData(const std::vector<int>& kept) override;

 private:
  int numSegments = 0;
};
