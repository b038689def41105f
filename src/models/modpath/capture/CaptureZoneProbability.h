#pragma once
// The capture-zone probability of each cell over the runs of a stochastic simulation: the share of
// the runs (or of the run weights) in which a particle started in the cell ended in the target, a
// well group or a zone code, per particle started there.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Per run, the endpoint pairs (start cell id from 1, end value: the end cell id for wells, the final
// zone code for zones).
using mpEndpointRuns = std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>>;

struct mpCaptureTarget {
  std::string name;
  std::set<std::int32_t> endValues;  // the cells of the wells, or the one zone code
};

struct mpCaptureZoneInput {
  mpEndpointRuns runs;
  std::vector<mpCaptureTarget> targets;
  std::vector<double> weights;  // per run; used when weightRuns
  bool weightRuns = false;
  int particlesPerCell = 1;
  std::vector<unsigned char> active;  // per cell
  std::vector<int> columnOf;          // per cell, its (i, j) column as one index
  bool withinCells = true;            // particles started within cells (not on the water table)
  int numLayers = 1;
  bool individualWells = true;
  bool anyPointWanted = true, maxProb2dWanted = true;
};

struct mpCaptureZoneDataSet {
  std::string name;
  std::vector<float> values;
  float minimum = 0.0f, maximum = 0.0f;
};

// Per target its dataset, then, for particles within cells of a grid of several layers, its
// "_anypoint" (wells only: every active cell of a column where some active cell was captured in a
// run gains that run) and "_maxprob2d" (the column's largest probability in every cell of the
// column, -1.0 for a column without active cells). A pair counts once whatever cells of the target
// it ends in.
std::vector<mpCaptureZoneDataSet> mpComputeCaptureZoneProbability(const mpCaptureZoneInput& input);

// The wells' targets: the wells taken in order, each name not seen before starting a target named
// after it that every well of exactly that name joins with its cell.
std::vector<mpCaptureTarget> mpWellTargets(const std::vector<std::string>& names, const std::vector<int>& cells);
// A target "zonecode<z>" per zone code.
std::vector<mpCaptureTarget> mpZoneCodeTargets(const std::vector<std::int32_t>& codes);
