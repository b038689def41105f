/*
 * Derives vector datasets on the 3D grid, each with a matching magnitude dataset. The velocity
 * function differentiates head along the grid's numbering directions, using the geometry behind
 * EFlowGrid, and the mass-flux function multiplies a velocity by a concentration. Both check their
 * inputs, build up a FlowResult step by step and call Store only after the last step, so a failure
 * midway leaves nothing in the grid's lists.
 */
#include "data/tools/VelocityFlux.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

// Starting bound for the search of a step's range. A step without points keeps it, which leaves
// the minimum above the maximum.
constexpr float NO_RANGE = 3.4028234663852886e38f;

// A flow result: the vector steps and the magnitude steps built beside them.
struct FlowResult {
  VectorSteps vectors;
  EDataSetList::ScalarSteps magnitudes;

  FlowResult(const std::string& name, double refTime, int nc) {
    vectors.name = name;
    magnitudes.name = name + "_Mag";
    vectors.refTime = magnitudes.refTime = refTime;
    vectors.nc = magnitudes.nc = nc;
  }
  // Takes the vectors by value so that callers can move them in. The vector (3, 4, 0) adds 5 to
  // the magnitudes.
  void AddStep(std::vector<EVector3f> values, double time) {
    std::vector<float> lengths(values.size());
    float lo = NO_RANGE, hi = -NO_RANGE;
    for (std::size_t p = 0; p < values.size(); ++p) {
      const EVector3f& v = values[p];
      lengths[p] = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
      lo = std::min(lo, lengths[p]);
      hi = std::max(hi, lengths[p]);
    }
    // Both datasets get the same range: a vector dataset's minimum and maximum are those of its
    // lengths, not of its components.
    for (auto* steps : {&vectors.minima, &magnitudes.minima}) steps->push_back(lo);
    for (auto* steps : {&vectors.maxima, &magnitudes.maxima}) steps->push_back(hi);
    vectors.times.push_back(time);
    magnitudes.times.push_back(time);
    // The move must come after the loop that reads the vectors.
    vectors.values.push_back(std::move(values));
    magnitudes.values.push_back(std::move(lengths));
  }
  // Both datasets into the 3D grid's lists, under its root, made active there.
  functionrec* Store() {
    EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
    // Without a grid, or with no step added (a head dataset of 0 steps, for instance), nothing is
    // stored.
    if (!grid || vectors.values.empty()) return nullptr;
    ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
    EDataSetNodePool pool;
    functionrec* vector =
        fnNewFunctionToVectorList(&grid->GetVectorDataSetList(), MK_GRID3D, vectors, root, pool.Make(true), nullptr);
    fnNewFunctionToScalarList(&grid->GetScalarDataSetList(), MK_GRID3D, magnitudes, root, pool.Make(false), nullptr);
    // Activation waits until both datasets are in their lists.
    fnRefreshActiveFunction(true, MK_GRID3D);
    fnRefreshActiveFunction(false, MK_GRID3D);
    return vector;
  }
};

int gridCellCount() {
  const EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
  if (!grid) return 0;
  const DataSetOwnerShape shape = grid->GetShape();
  return shape.isGrid ? shape.ni * shape.nj * std::max(shape.nk, 1) : shape.numCells;
}

// The size must match exactly, because the loops that follow index these values by point without a
// further check. Activity flags are read but not used.
bool readScalars(functionrec* d, int step, std::size_t count, std::vector<float>& values) {
  std::vector<unsigned char> ignored;
  return d->GetScalarValues(step, values, ignored) && values.size() == count;
}

FlowGridSource& flowGridSource() {
  // A static inside the function is initialised on first use, so a source can be installed even
  // while other globals are still being constructed.
  static FlowGridSource source = nullptr;
  return source;
}

}  // namespace

void fnSetFlowGridSource(FlowGridSource source) { flowGridSource() = source; }

// The source is asked on each call and its answer is not kept, so the pointer follows the grid as
// it is now.
const EFlowGrid* fnGetFlowGrid() { return flowGridSource() ? flowGridSource()() : nullptr; }

int EFlowGrid::GetPointIndex(int i, int j, int k) const {
  const std::array<int, 3> n = GetPointCounts();
  // With point counts 4, 3 and 2, the point (1, 2, 1) has index 1 + 4 * (2 + 3 * 1) = 21.
  return i + n[0] * (j + n[1] * k);
}

std::array<int, 3> EFlowGrid::GetPointCounts() const {
  // Cells 10, 5 and 2 give 11, 6 and 3 points on a mesh-centred grid and stay as they are on a
  // cell-centred one.
  std::array<int, 3> n = GetCellCounts();
  if (!IsCellCentred())
    for (int& c : n) ++c;
  return n;
}

// Each component is -K * gradient * factor / porosity, worked out on the grid's local axes and
// then turned into world axes.
functionrec* fnComputeVelocityDataSet(const EFlowGrid& grid, double anisotropy, const std::string& name,
                                      functionrec* head, functionrec* conductivity, functionrec* porosity) {
  if (!head || !conductivity || !porosity) return nullptr;
  const std::array<int, 3> n = grid.GetPointCounts();
  const std::array<int, 3> order = grid.GetOrder();
  // The cast on the first factor makes the whole product size_t arithmetic, so large grids do not
  // overflow int.
  const std::size_t count = static_cast<std::size_t>(n[0]) * n[1] * n[2];
  // Coordinate of each point along each numbering direction, and that direction's factor.
  std::array<std::vector<double>, 3> along;
  std::array<double, 3> factor{};
  std::array<int, 3> axis{};
  for (int d = 0; d < 3; ++d) {
    // A code of -2 becomes axis 1 (y). The sign can be dropped because the slopes divide by signed
    // coordinate differences: head going from 10 to 8 while y goes from 30 to 20 gives -2 / -10 =
    // 0.2.
    axis[d] = std::abs(order[d]) - 1;
    // The factor follows the local z axis, whichever numbering direction runs along it.
    factor[d] = axis[d] == 2 ? anisotropy : 1.0;
    along[d].resize(count);
  }
  for (int k = 0; k < n[2]; ++k)
    for (int j = 0; j < n[1]; ++j)
      for (int i = 0; i < n[0]; ++i) {
        const std::array<double, 3> local = grid.GetLocalPosition(i, j, k);
        // Coordinates are stored under the same index as the datasets' values, so one p serves for
        // head, conductivity, porosity and position.
        const int p = grid.GetPointIndex(i, j, k);
        for (int d = 0; d < 3; ++d) along[d][p] = local[axis[d]];
      }
  std::vector<float> h, K, porosities;
  // Conductivity and porosity are read once, from their first step, and serve all head steps.
  if (!readScalars(conductivity, 0, count, K) || !readScalars(porosity, 0, count, porosities)) {
    utMessage(MSG_WARNING, FLOW_SIZE_TEXT);
    return nullptr;
  }
  FlowResult result(name, head->GetRefTime(), gridCellCount());
  for (int s = 0; s < head->GetNumTimesteps(); ++s) {
    if (!readScalars(head, s, count, h)) {
      utMessage(MSG_WARNING, FLOW_SIZE_TEXT);
      return nullptr;
    }
    std::vector<EVector3f> velocities(count);
    for (int k = 0; k < n[2]; ++k)
      for (int j = 0; j < n[1]; ++j)
        for (int i = 0; i < n[0]; ++i) {
          const int p = grid.GetPointIndex(i, j, k);
          const std::array<int, 3> at = {i, j, k};
          std::array<double, 3> local{};
          for (int d = 0; d < 3; ++d) {
            // Moves along direction d only and does not check the edge; the two conditions below
            // do that before calling it.
            auto neighbour = [&](int step) {
              std::array<int, 3> q = at;
              q[d] += step;
              return grid.GetPointIndex(q[0], q[1], q[2]);
            };
            double sum = 0.0;
            int terms = 0;
            if (at[d] + 1 < n[d]) {
              const int q = neighbour(1);
              // For heads 10, 8 and 5 at 0, 10 and 20, the middle point has slopes of -0.3 ahead
              // and -0.2 behind, so its gradient is -0.25. Both slopes weigh the same even when
              // the spacing differs.
              sum += (h[q] - h[p]) / (along[d][q] - along[d][p]);
              ++terms;
            }
            if (at[d] > 0) {
              const int q = neighbour(-1);
              // The difference is taken in the same sense as the forward one, so the two slopes
              // can be added.
              sum += (h[p] - h[q]) / (along[d][p] - along[d][q]);
              ++terms;
            }
            // No term is left when the direction has a single point, and the gradient is then 0.
            // With K = 2, a gradient of -0.25, factor 1 and porosity 0.25, the component below is
            // 2, pointing towards lower head.
            const double gradient = terms ? sum / terms : 0.0;
            // No pore space, no seepage: the velocity is null rather than infinite.
            local[axis[d]] = porosities[p] == 0.0f ? 0.0 : -K[p] * gradient * factor[d] / porosities[p];
          }
          // Turning to world axes needs all three local components, hence its place after the loop
          // over directions.
          const std::array<double, 3> world = grid.LocalToWorld(local);
          velocities[p] = {static_cast<float>(world[0]), static_cast<float>(world[1]), static_cast<float>(world[2])};
        }
    result.AddStep(std::move(velocities), head->GetTime(s));
  }
  return result.Store();
}

functionrec* fnComputeMassFluxDataSet(const std::string& name, functionrec* velocity, functionrec* concentration) {
  if (!velocity || !concentration) return nullptr;
  std::vector<double> vTimes, cTimes;
  velocity->GetTimes(vTimes);
  concentration->GetTimes(cTimes);
  // Times are compared only when both datasets have at least two steps. They must then be exactly
  // equal, and so must the reference times, since equal numbers counted from different origins are
  // different moments.
  if (vTimes.size() >= 2 && cTimes.size() >= 2 &&
      (vTimes != cTimes || velocity->GetRefTime() != concentration->GetRefTime())) {
    utMessage(MSG_WARNING, FLUX_TIMES_TEXT);
    return nullptr;
  }
  FlowResult result(name, velocity->GetRefTime(), velocity->GetNumActive());
  // One step against five gives five; two transient datasets have passed the check above and have
  // the same number.
  const std::size_t steps = std::max(vTimes.size(), cTimes.size());
  for (std::size_t s = 0; s < steps; ++s) {
    // A dataset with fewer than two times stays on step 0 for the whole loop.
    const int vs = vTimes.size() >= 2 ? static_cast<int>(s) : 0;
    const int cs = cTimes.size() >= 2 ? static_cast<int>(s) : 0;
    std::vector<EVector3f> flux;
    std::vector<float> c;
    std::vector<unsigned char> ignored;
    // The equal sizes let one index p run through both arrays below.
    if (!velocity->GetVectorValues(vs, flux, ignored) || !concentration->GetScalarValues(cs, c, ignored) ||
        c.size() != flux.size()) {
      utMessage(MSG_WARNING, FLOW_SIZE_TEXT);
      return nullptr;
    }
    for (std::size_t p = 0; p < flux.size(); ++p) flux[p] = {flux[p].x * c[p], flux[p].y * c[p], flux[p].z * c[p]};
    // Steps follow the transient dataset's times, whichever of the two that is; two steady datasets
    // give the velocity's.
    const std::vector<double>& times = vTimes.size() < 2 && cTimes.size() >= 2 ? cTimes : vTimes;
    // The fallback of 0.0 applies when the chosen list is too short, as when a steady velocity
    // reports no times and the concentration reports one.
    const double time = s < times.size() ? times[s] : 0.0;
    result.AddStep(std::move(flux), time);
  }
  return result.Store();
}
