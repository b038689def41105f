/*
 * Loads a stream's segment data into plain vectors at construction, lets the inflows be edited for
 * the current period and writes them to the model data on commit. Cell values stay with the base
 * class, whose commit has to succeed before the flows go out.
 */
#include "models/modflow/packages/StreamEdit.h"

#include <algorithm>

#include "base/text/ScanNumber.h"
#include "models/modflow/bc/StreamBc.h"
#include "models/modflow/griddata/ModelData.h"

EStreamEdit::EStreamEdit() : ESourceSinkEdit(4, std::make_unique<EMfBcStr>()) {
  if (NumCells() == 0) return;
  auto& stream = static_cast<EMfBcStr&>(Working());
  stream.GetReachSegmentIds(&reachSegments);
  // Pads with segment 0 so that there is one id per reach.
  reachSegments.resize(static_cast<size_t>(NumCells()), 0);
  reachNumbers = ReachNumbers(reachSegments);
  stream.GetSegments(&segmentIds, &segmentFlows, &tributaries, &upstreamIds);
}

std::vector<int> EStreamEdit::ReachNumbers(const std::vector<int>& reachSegments) {
  std::vector<int> numbers;
  // Only adjacent reaches count as a run: ids 3, 3, 5, 3 give 1, 2, 1, 1.
  for (size_t r = 0; r < reachSegments.size(); ++r)
    numbers.push_back(r > 0 && reachSegments[r] == reachSegments[r - 1] ? numbers.back() + 1 : 1);
  return numbers;
}

int EStreamEdit::MaxTributaries() const {
  size_t most = 0;
  for (const std::vector<int>& t : tributaries) most = std::max(most, t.size());
  return static_cast<int>(most);
}

bool EStreamEdit::EditSegmentFlow(int segment, const std::string& text) {
  double v = 0.0;
  if (scanDouble(text, v) != ScanResult::Converted || segment < 0 || segment >= static_cast<int>(segmentFlows.size()))
    return false;
  const size_t period = static_cast<size_t>(CurrentPeriod() - 1);
  // A period of 0 would wrap to a huge index above and is rejected here too.
  if (period >= segmentFlows[segment].size()) return false;
  segmentFlows[segment][period] = v;
  return true;
}

double EStreamEdit::ShownFlow(int segment) const {
  const std::vector<double>& flows = segmentFlows[segment];
  const size_t period = static_cast<size_t>(GetEffectivePeriod() - 1);
  return period < flows.size() ? flows[period] : 0.0;
}

void EStreamEdit::DeleteAll() {
  ESourceSinkEdit::DeleteAll();
  segmentFlows.clear();
  reachSegments.clear(), reachNumbers.clear();
}

bool EStreamEdit::Commit() {
  const bool hadCells = NumCells() > 0;
  if (!ESourceSinkEdit::Commit()) return false;
  // Without cells the constructor loaded no flows, so the store's are left alone.
  return !hadCells || mfModelData()->SetSegmentFlows(segmentFlows);
}
