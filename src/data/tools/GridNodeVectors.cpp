/*
 * Brings the active vector dataset of the 2D or 3D grid to its nodes and keeps the current step's
 * magnitude range up to date. Both public mappers go through mapVectorsToNodes, which reads the
 * vectors, averages or copies them, and then calls updateStepRange. That helper decides whether
 * the range may be recomputed, and fnUpdateVectorStepRange looks the dataset up again by module
 * kind and stores the result. fnRefreshGridVectorStepRange reaches the same update without mapping
 * anything.
 */
#include "data/tools/GridNodeVectors.h"

#include <algorithm>
#include <cmath>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tools/DataSetObjectTable.h"
#include "data/tools/GridNodeValues.h"

namespace {

constexpr int MODULE_2D_GRID = 4, MODULE_3D_GRID = 7;
constexpr double LARGEST_FLOAT = 3.4028235e38;

EDataSetOwner* gridOwner(int moduleKind) {
  if (moduleKind == MODULE_2D_GRID) return fnGetDataSetOwner(OBJECT_GRID2D);
  if (moduleKind == MODULE_3D_GRID) return fnGetDataSetOwner(OBJECT_GRID3D);
  return nullptr;
}

// The vectors a step's range counts: a cell-centred grid's active cells, a mesh-centred grid's active
// nodes, as the grid's table says; empty (every vector) for a grid without one.
std::vector<unsigned char> countedVectors(int moduleKind, std::size_t count) {
  std::vector<unsigned char> counted;
  if (const EDataSetObjectTable* table = fnGetObjectTable(moduleKind))
    for (bool c : table->CountedValues(static_cast<int>(count))) counted.push_back(c ? 1 : 0);
  return counted;
}

// A step without activity flags, of a dataset without working vectors, takes its range from the
// magnitudes of the counted vectors.
void updateStepRange(int moduleKind, const std::vector<EVector3f>& vectors, const std::vector<unsigned char>& flags,
                     bool working) {
  if (flags.empty() && !working)
    fnUpdateVectorStepRange(&vectors, moduleKind, countedVectors(moduleKind, vectors.size()));
}

// Averages one component, picked by member pointer, with values gathered in the order of the
// distances. Since components are averaged separately, opposite vectors cancel: (1, 0, 0) and (-1,
// 0, 0) at equal distances give x = 0, not a length of 1.
float componentMean(const std::vector<EVector3f>& vectors, const std::vector<int>& cells,
                    const std::vector<double>& distances, float EVector3f::*component) {
  std::vector<float> values;
  for (int cell : cells) values.push_back(vectors[static_cast<std::size_t>(cell - 1)].*component);
  return noInverseDistanceMean(values, distances);
}

std::vector<NodeVector> mapVectorsToNodes(const EGrid3DNodeCells& grid, int moduleKind) {
  EDataSetOwner* owner = gridOwner(moduleKind);
  functionrec* dataset = owner ? owner->GetVectorDataSetList().GetActive(true) : nullptr;
  if (!dataset) return {};
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> flags;
  // Remembered for updateStepRange as well: working vectors are not the stored step's, so they
  // must not set its range.
  const bool working = dataset->HasWorkingVectorValues();
  if (working)
    dataset->GetWorkingVectorArrays(vectors, flags);
  else
    dataset->GetVectorValues(dataset->GetCurrentTimestep(), vectors, flags);
  if (vectors.empty()) return {};
  std::vector<NodeVector> nodes;
  if (owner->GetShape().cellCentred) {
    nodes.resize(static_cast<std::size_t>(std::max(grid.NumNodes(), 0)));
    std::vector<int> cells;
    std::vector<double> distances;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      // Ids past the vectors are dropped here, which lets componentMean index without a check of
      // its own.
      noCollectNodeCells(grid, static_cast<int>(n) + 1, vectors.size(), flags, cells, distances);
      if (cells.empty()) continue;
      nodes[n].vector = {componentMean(vectors, cells, distances, &EVector3f::x),
                         componentMean(vectors, cells, distances, &EVector3f::y),
                         componentMean(vectors, cells, distances, &EVector3f::z)};
      nodes[n].active = true;
    }
  } else {
    // The result is as long as the vector list here, not the grid's node count; the owner decides
    // activity by index from 0.
    for (std::size_t i = 0; i < vectors.size(); ++i)
      nodes.push_back({vectors[i], owner->IsValueActive(static_cast<int>(i), flags)});
  }
  // The range is taken from the source vectors, not from the node means, whose averaging can
  // shorten the extremes.
  updateStepRange(moduleKind, vectors, flags, working);
  return nodes;
}

}  // namespace

std::vector<NodeVector> noMap3DGridVectorsToNodes(const EGrid3DNodeCells& grid) {
  return mapVectorsToNodes(grid, MODULE_3D_GRID);
}

std::vector<NodeVector> noMap2DGridVectorsToNodes(const EGrid3DNodeCells& grid) {
  return mapVectorsToNodes(grid, MODULE_2D_GRID);
}

void fnRefreshGridVectorStepRange(int moduleKind) {
  EDataSetOwner* owner = gridOwner(moduleKind);
  functionrec* dataset = owner ? owner->GetVectorDataSetList().GetActive(true) : nullptr;
  if (!dataset || dataset->HasWorkingVectorValues()) return;
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> flags;
  if (!dataset->GetVectorValues(dataset->GetCurrentTimestep(), vectors, flags) || vectors.empty()) return;
  // Working vectors were ruled out above, so only the step's activity flags can still hold the
  // update back.
  updateStepRange(moduleKind, vectors, flags, false);
}

void fnUpdateVectorStepRange(const std::vector<EVector3f>* vectors, int moduleKind,
                             const std::vector<unsigned char>& active) {
  EDataSetOwner* owner = gridOwner(moduleKind);
  functionrec* dataset = owner ? owner->GetVectorDataSetList().GetActive(true) : nullptr;
  if (!dataset) return;
  const int step = dataset->GetCurrentTimestep();
  // Declared outside the branch because vectors may point at it until the loop below is done.
  std::vector<EVector3f> stepVectors;
  if (!vectors) {
    std::vector<unsigned char> ignored;
    dataset->GetVectorValues(step, stepVectors, ignored);
    vectors = &stepVectors;
  }
  double maximum = -LARGEST_FLOAT, minimum = LARGEST_FLOAT;
  for (std::size_t i = 0; i < vectors->size(); ++i) {
    // When flags are given but are fewer than the vectors, the vectors without a flag count as
    // inactive.
    if (!active.empty() && (i >= active.size() || !active[i])) continue;
    const EVector3f& v = (*vectors)[i];
    // Each product is formed in double: the square of a component of 1e20 would overflow a float.
    // The vector (3, 4, 0) gives 5.
    const double magnitude = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    maximum = std::max(maximum, magnitude);
    minimum = std::min(minimum, magnitude);
  }
  dataset->SetTimestepMax(step, maximum);
  dataset->SetTimestepMin(step, minimum);
  // The step's range was replaced, but the dataset's only widens, since it also covers other
  // steps: a step of 2 to 9 turns a dataset range of 1 to 8 into 1 to 9.
  dataset->maximum = std::max(dataset->maximum, maximum);
  dataset->minimum = std::min(dataset->minimum, minimum);
}
