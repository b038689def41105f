#pragma once
// The stream dialog's side of the list edit: the segment of every reach, its reach number within
// the segment, and per segment its inflow in every period, its tributaries and its upstream
// segment. Flows are edited for the current period and written into the store after the cells.
#include <vector>

#include "models/modflow/packages/SourceSinkEdit.h"

class EStreamEdit : public ESourceSinkEdit {
 public:
  // A stream working object named "Stream" with seven values per reach is made here.
  EStreamEdit();

  // Reach numbers from 1, restarting wherever the segment differs from the reach before.
  static std::vector<int> ReachNumbers(const std::vector<int>& reachSegments);
  // The largest number of tributaries of a segment.
  int MaxTributaries() const;
  // A real number becomes the segment's flow in the current period; false otherwise.
  bool EditSegmentFlow(int segment, const std::string& text);
  // The segment's flow in the effective period.
  double ShownFlow(int segment) const;

  void DeleteAll() override;
  bool Commit() override;

  std::vector<int> reachSegments, reachNumbers;
  std::vector<int> segmentIds, upstreamIds;
  std::vector<std::vector<double>> segmentFlows;  // [segment][period]
  std::vector<std::vector<int>> tributaries;
};
