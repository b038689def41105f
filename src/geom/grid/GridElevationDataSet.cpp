/*
 * Turns the 2D grid's node heights into a scalar dataset and writes it to its file. The dataset is
 * created first, then the file is opened and the value array allocated, and only after a
 * successful write does it become active. Each failure after creation closes the file and deletes
 * the dataset from g.scalarData.
 */
#include "geom/grid/GridElevationDataSet.h"

#include <algorithm>
#include <cfloat>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr const char* kBuilder = "noBuildGridNodeElevationFunction";

void cornerMeans(const gridrec& g, std::vector<float>& values) {
  // Cell and node ids count from 1 and the arrays from 0. Corners at 10, 12, 14 and 16 give 52 / 4
  // = 13.
  for (std::size_t c = 0; c < values.size(); ++c) {
    int ids[4];
    geGet2DCellNodeIds(static_cast<int>(c) + 1, ids);
    float sum = 0.0f;
    for (int id : ids) sum += static_cast<float>(g.nodes[static_cast<std::size_t>(id - 1)]->z());
    values[c] = sum / 4.0f;
  }
}

}  // namespace

bool geBuild2DGridElevationDataset() {
  gridrec& g = ge2DGrid();
  int cells = 0, nodes = 0;
  geGet2DGridCounts(&cells, &nodes);
  const bool cellCentred = g.gridType == kCellCentred;
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(g.scalarData, pool.Make(false), ptGetModuleRoot(kGridModule2D));
  if (!dataset) return false;
  dataset->SetName("default");
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->SetNumValues(cellCentred ? cells : nodes);
  // The active count is in cells even when the values are per node.
  dataset->SetNumActive(cells);
  FilePtr file = fnOpenElevationFile(*dataset, fnGetBinaryObjectType(kGridModule2D), kBuilder);
  std::vector<float> values;
  bool filled = false;
  if (file) {
    try {
      values.resize(static_cast<std::size_t>(dataset->GetNumValues()));
      // Stays false both when the file did not open and when the allocation failed, so one exit
      // serves both.
      filled = true;
    } catch (const std::bad_alloc&) {
      utOutOfMemory(kBuilder);
    }
  }
  if (!filled) {
    // The file is closed before its dataset is deleted.
    file.reset();
    fnDeleteFunction(g.scalarData, &dataset);
    return false;
  }
  if (cellCentred) {
    cornerMeans(g, values);
  } else {
    for (std::size_t n = 0; n < values.size(); ++n) values[n] = static_cast<float>(g.nodes[n]->z());
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  // Without values minmax_element returns the end iterator, which must not be dereferenced; the
  // inverted pair then stands for an empty range.
  const double minimum = values.empty() ? DBL_MAX : *low, maximum = values.empty() ? -DBL_MAX : *high;
  if (!fnWriteElevationStep(*dataset, file.get(), values, {}, minimum, maximum, g.guid)) {
    file.reset();
    fnDeleteFunction(g.scalarData, &dataset);
    return false;
  }
  file.reset();
  g.dataBound = 1;
  g.scalarData.SetActive(dataset);
  return true;
}
