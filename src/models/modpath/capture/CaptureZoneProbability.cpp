/*
 * Counts, per target, how often particles started in each cell end in that target, and turns the
 * counts into per-cell datasets. The two column datasets follow only for particles within cells of
 * a grid of several layers. The target builders supply sets of end values, so wells and zone codes
 * share one counting path. The length of the active list sets the number of cells, and columnOf
 * must be as long whenever column datasets are made.
 */
#include "models/modpath/capture/CaptureZoneProbability.h"

#include <algorithm>
#include <map>

namespace {

bool hits(const mpCaptureTarget& target, std::int32_t endValue) { return target.endValues.count(endValue) != 0; }

// A run beyond the end of the weights counts 1, as does every run when weighting is off.
double runWeight(const mpCaptureZoneInput& in, std::size_t run) {
  return in.weightRuns && run < in.weights.size() ? in.weights[run] : 1.0;
}

// Weighted sums are not divided by the number of runs, so the result is a share only if the
// weights are shares already. Unweighted, 12 hits over 10 runs with 4 particles per cell give 12 /
// 10 / 4 = 0.3.
mpCaptureZoneDataSet finish(const mpCaptureZoneInput& in, std::string name, std::vector<double> counts) {
  mpCaptureZoneDataSet d;
  d.name = std::move(name);
  const double runs = static_cast<double>(in.runs.size());
  for (double& v : counts) {
    if (!in.weightRuns && runs > 0) v /= runs;
    v /= std::max(in.particlesPerCell, 1);
  }
  d.values.assign(counts.begin(), counts.end());
  if (!d.values.empty()) {
    const auto [lo, hi] = std::minmax_element(d.values.begin(), d.values.end());
    d.minimum = *lo, d.maximum = *hi;
  }
  return d;
}

bool isActive(const mpCaptureZoneInput& in, std::size_t cell) { return cell < in.active.size() && in.active[cell]; }

}  // namespace

std::vector<mpCaptureZoneDataSet> mpComputeCaptureZoneProbability(const mpCaptureZoneInput& in) {
  const std::size_t n = in.active.size();
  const bool columns = in.withinCells && in.numLayers > 1;
  std::vector<mpCaptureZoneDataSet> out;
  for (const mpCaptureTarget& target : in.targets) {
    std::vector<double> prob(n, 0.0);
    for (std::size_t r = 0; r < in.runs.size(); ++r)
      for (const auto& [start, end] : in.runs[r])
        if (start >= 1 && static_cast<std::size_t>(start) <= n && hits(target, end)) prob[start - 1] += runWeight(in, r);
    out.push_back(finish(in, target.name, prob));
    if (!columns) continue;
    const std::vector<float> p = out.back().values;  // a copy: out grows below
    if (in.anyPointWanted && in.individualWells) {
      std::vector<double> any(n, 0.0);
      for (std::size_t r = 0; r < in.runs.size(); ++r) {
        // A set, so that a column gains a run once however many of its cells were captured in it.
        std::set<int> capturedColumns;
        for (const auto& [start, end] : in.runs[r])
          if (start >= 1 && static_cast<std::size_t>(start) <= n && hits(target, end) && isActive(in, start - 1))
            capturedColumns.insert(in.columnOf[start - 1]);
        for (std::size_t c = 0; c < n; ++c)
          if (isActive(in, c) && capturedColumns.count(in.columnOf[c])) any[c] += runWeight(in, r);
      }
      out.push_back(finish(in, target.name + "_anypoint", any));
    }
    if (in.maxProb2dWanted) {
      std::map<int, float> best;
      for (std::size_t c = 0; c < n; ++c)
        if (isActive(in, c)) {
          auto [it, added] = best.emplace(in.columnOf[c], p[c]);
          if (!added) it->second = std::max(it->second, p[c]);
        }
      mpCaptureZoneDataSet d;
      d.name = target.name + "_maxprob2d";
      d.values.resize(n);
      for (std::size_t c = 0; c < n; ++c) {
        const auto it = best.find(in.columnOf[c]);
        // Inactive cells take the column's value too; they only have no say in what it is.
        d.values[c] = it == best.end() ? -1.0f : it->second;
      }
      if (n > 0) {
        const auto [lo, hi] = std::minmax_element(d.values.begin(), d.values.end());
        d.minimum = *lo, d.maximum = *hi;
      }
      out.push_back(std::move(d));
    }
  }
  return out;
}

std::vector<mpCaptureTarget> mpWellTargets(const std::vector<std::string>& names, const std::vector<int>& cells) {
  std::vector<mpCaptureTarget> targets;
  std::map<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string name = i < names.size() ? names[i] : std::string();
    // Maps a name to its target's index, which stays valid while the vector grows. Names a, b, a
    // with cells 5, 8, 9 give target a with {5, 9} and target b with {8}.
    auto [it, added] = byName.emplace(name, targets.size());
    if (added) targets.push_back({name, {}});
    targets[it->second].endValues.insert(cells[i]);
  }
  return targets;
}

std::vector<mpCaptureTarget> mpZoneCodeTargets(const std::vector<std::int32_t>& codes) {
  std::vector<mpCaptureTarget> targets;
  for (std::int32_t z : codes) targets.push_back({"zonecode" + std::to_string(z), {z}});
  return targets;
}
