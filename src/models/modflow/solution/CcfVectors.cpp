/*
 * Turns the face flows of a CCF function into one vector and one magnitude per 3D grid cell and
 * step, and writes both as binary datasets. For each step the right, front and lower flows are
 * read into reused buffers, combined cell by cell, measured for their range and appended to the
 * two files. Flows, vectors and magnitudes are all indexed by cell id - 1, so the buffers must
 * hold one value per grid cell. The two datasets are sorted, and the vectors made active, only
 * after the last step is written.
 */
#include "models/modflow/solution/CcfVectors.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/progress/Progress.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/CcfStream.h"
#include "models/modflow/solution/CcfTerms.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr const char* kCcfVectorsReadError = "Error reading from binary scalar file";

// A null cell, or an id outside the array, reads as no flow, which is how an empty array comes to
// count as zeros. Ids start at 1, hence the shift.
float at(const std::vector<float>& flows, const gridcellrec* cell) {
  return cell && cell->id() >= 1 && cell->id() <= flows.size() ? flows[cell->id() - 1] : 0.0f;
}

// The component along one index direction: the flows through both faces inside the grid, the one
// face at its ends; an inactive previous cell adds nothing.
float component(const std::vector<float>& flows, const gridcellrec* cell, const gridcellrec* previous, int index,
                int count) {
  // A direction one cell thick has no face between two cells, so it gives no component.
  if (count <= 1) return 0.0f;
  const bool previousFlows = previous && elIsGridCellActive(previous);
  if (index == 1) return at(flows, cell);
  if (index == count) return previousFlows ? at(flows, previous) : 0.0f;
  // The two faces are summed, not averaged. With flows 5, 3 and 0 in three active cells along one
  // direction, cell 1 gets 5, cell 2 gets 5 + 3 = 8 and cell 3 gets 3.
  return previousFlows ? at(flows, previous) + at(flows, cell) : at(flows, cell);
}

// The size of the code picks x, y or z and its sign the direction: code -2 with value 4 sets y to
// -4. A code outside 1 to 3 in size leaves the vector as it was.
void put(EVector3f& vector, int axisCode, float value) {
  const float signed_ = axisCode < 0 ? -value : value;
  switch (std::abs(axisCode)) {
    case 1: vector.x = signed_; break;
    case 2: vector.y = signed_; break;
    case 3: vector.z = signed_; break;
    default: break;
  }
}

bool readFace(CcfStream& in, const ECcfFunction& record, const ccftimesteprec& step, int term, std::vector<float>& cells) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // The buffer still holds the flows of the step before, which must not show through where this
  // step has no value.
  std::fill(cells.begin(), cells.end(), 0.0f);
  const std::int64_t offset = step.offsets[static_cast<std::size_t>(term)];
  // Offset 0 marks a term the step does not have. That is a success with zero flow, not a read
  // error.
  if (offset == 0) return true;
  in.Seek(offset);
  // The two readers take their dimensions in a different order. In both calls ni is the row count
  // and nj the column count, so swapping them here would make the plain reader reject any grid
  // that is not square.
  return record.compact ? mfReadCCFFullArray(in, ni, nj, nk, cells, CCF_FILTER_ALL) : mfReadCCFInfo(in, cells, nj, ni, nk);
}

functionrec* newDataSet(functionlisttype& list, bool vector, ETreeItem* parent, const std::string& name, int cells,
                        EDataSetNodePool& pool) {
  functionrec* dataset = fnNewFunction(list, parent ? pool.Make(vector) : nullptr, parent);
  if (!dataset) return nullptr;
  dataset->SetNumValues(cells);
  dataset->SetNumActive(cells);
  // The limits start reversed so that the first step's range replaces them, whatever its values
  // are.
  dataset->minimum = DBL_MAX;
  dataset->maximum = -DBL_MAX;
  dataset->valueKind = vector ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR;
  dataset->SetName(name);
  return dataset;
}

}  // namespace

void mfComputeCellFlowVectors(std::vector<EVector3f>& vectors, const std::vector<float>& front,
                              const std::vector<float>& right, const std::vector<float>& lower, int cells) {
  const gridrec& grid = ge3DGrid();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // This also clears the vectors of the step before, so cells skipped in the loop end as zero.
  vectors.assign(static_cast<std::size_t>(cells), EVector3f{});
  for (const gridcellrec* cell : grid.cells) {
    if (cell->id() < 1 || cell->id() > vectors.size() || !elIsGridCellActive(cell)) continue;
    EVector3f& vector = vectors[cell->id() - 1];
    const int i = cell->i(), j = cell->j(), k = cell->k();
    // A cell holds the flow of one face per direction, so the opposite face is found in the
    // neighbour with the next lower index. At index 1 there is none, and null is passed without a
    // lookup.
    put(vector, grid.iAxis, component(front, cell, i > 1 ? geGet3DCell(i - 1, j, k) : nullptr, i, ni));
    put(vector, grid.jAxis, component(right, cell, j > 1 ? geGet3DCell(i, j - 1, k) : nullptr, j, nj));
    put(vector, grid.kAxis, component(lower, cell, k > 1 ? geGet3DCell(i, j, k - 1) : nullptr, k, nk));
  }
}

void mfGenerateCCFVectors(bool, ECcfFunction& record) {
  std::string base = record.name;
  ioRemoveExtension(base);
  // The file is opened before any dataset is made, so a file that cannot be opened adds nothing to
  // the grid.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(record.filePath.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error:  Unable to open CCF file, " + record.filePath + ".");
    return;
  }
  gridrec& grid = ge3DGrid();
  const int cells = geNum3DGridCells();
  ETreeItem* parent = record.treeItem ? ptGetParentItem(record.treeItem) : nullptr;
  EDataSetNodePool pool;
  functionrec* vectors = newDataSet(grid.vectorData, true, parent, "Flow Vectors", cells, pool);
  functionrec* magnitudes = newDataSet(grid.scalarData, false, parent, base + "_Mag", cells, pool);
  if (!vectors || !magnitudes) return;
  const int objectType = fnGetBinaryObjectType(kGridModule3D);
  FilePtr vectorFile = fnInitializeBinaryFile(BINARY_DATASET_VERSION, objectType, vectors->GetFilePath(), 4);
  FilePtr scalarFile = fnInitializeBinaryFile(BINARY_DATASET_VERSION, objectType, magnitudes->GetFilePath(), 4);
  if (!vectorFile || !scalarFile) return;
  const Guid owner = fnGetOwnerGuid(kGridModule3D);
  fnWriteBinaryVectorHeader(cells, cells, 0, 0, vectors->GetName(), vectors->GetRefTime(), vectorFile.get(), owner);
  fnWriteBinaryScalarHeader(cells, cells, 0, magnitudes->GetName(), magnitudes->GetRefTime(), magnitudes->guid,
                            scalarFile.get(), owner);
  record.vectorItem = dynamic_cast<ETreeItem*>(vectors->GetTreeItem());
  EProgress progress;
  progress.Begin("Generating MODFLOW CCF Vector file", 0.01, 0.0);
  CcfStream in(file.get(), record.markers, record.swapped);
  std::vector<float> front(static_cast<std::size_t>(cells)), right(front), lower(front), lengths(front);
  std::vector<EVector3f> flow;
  const int steps = record.GetNumTimesteps();
  for (int n = 0; n < steps; ++n) {
    const ccftimesteprec& step = record.steps[static_cast<std::size_t>(n)];
    // The faces are read before the step is added, so that a step the files do not hold never shows.
    try {
      // A reader that returns false, as the plain one does when the dimensions differ, is turned
      // into the exception a short read throws, so both end with the same message.
      if (!readFace(in, record, step, 13, right) || !readFace(in, record, step, 15, front) ||
          !readFace(in, record, step, 11, lower))
        throw CcfReadError(false);
    } catch (const CcfReadError&) {
      ouBeep();
      utMessage(MSG_ERROR, kCcfVectorsReadError);
      return;
    }
    timesteprec* vectorStep = fnAddTimestep(vectors);
    timesteprec* scalarStep = fnAddTimestep(magnitudes);
    if (!vectorStep || !scalarStep) return;
    vectorStep->time = scalarStep->time = step.time;
    vectors->SetCurrentTimestep(n);
    magnitudes->SetCurrentTimestep(n);
    mfComputeCellFlowVectors(flow, front, right, lower, cells);
    double low = DBL_MAX, high = -DBL_MAX;
    for (std::size_t c = 0; c < flow.size(); ++c) {
      const EVector3f& v = flow[c];
      // Skipped cells have length 0 and take part in the range, so one inactive cell is enough to
      // make the step's minimum 0.
      lengths[c] = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
      low = std::min(low, static_cast<double>(lengths[c]));
      high = std::max(high, static_cast<double>(lengths[c]));
    }
    // The range of a vector dataset is that of its lengths, so both datasets get the same limits.
    for (functionrec* dataset : {vectors, magnitudes}) {
      timesteprec* s = dataset == vectors ? vectorStep : scalarStep;
      s->minimum = low;
      s->maximum = high;
      dataset->minimum = std::min(dataset->minimum, low);
      dataset->maximum = std::max(dataset->maximum, high);
    }
    vectorStep->filePosition = fnWriteBinaryVectorTimestep(cells, cells, nullptr, flow.data(), step.time, vectorFile.get());
    scalarStep->filePosition =
        fnWriteBinaryScalarTimestep(cells, cells, nullptr, lengths.data(), step.time, scalarFile.get());
    progress.Update(static_cast<double>(n + 1) / steps);
  }
  fnSortTimesteps(vectors);
  fnSortTimesteps(magnitudes);
  grid.vectorData.SetActive(vectors);
  grid.displayDirty |= kGridListVectors;
}
