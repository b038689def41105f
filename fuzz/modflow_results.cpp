// The readers of MODFLOW's results: the binary head (array) file on a grid of 3 x 2 x 2 cells, and
// the result super file that names the head file: any input may fail a read, none may crash it,
// hang it or make it take a size from the file.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/RefTime.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/solution/ResultSuperFile.h"

namespace {

bool buildGrid() {
  gridcreaterec grid;
  grid.numCellsX = 3, grid.numCellsY = 2, grid.numCellsZ = 2, grid.lengthX = 3, grid.lengthY = 2, grid.lengthZ = 2;
  return fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool built = buildGrid();
  if (!built) return 0;
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    if (functionrec* read = mfReadModflowScalarFile(file, path, ge3DGrid().treeItem, DATASET_NONE, -1, nullptr))
      fnDeleteFunction(ge3DGrid().scalarData, &read);
    std::fclose(file);
  }
  mfReadResultSuperFile(0, path, nullptr, nullptr);
  while (functionrec* left = ge3DGrid().scalarData.head()) fnDeleteFunction(ge3DGrid().scalarData, &left);
  return 0;
}
