// The reader of MODFLOW cell-by-cell budget files on a grid of 3 x 2 x 1 cells: registered under a
// solution folder, indexed (plain or compact, either byte order, with or without markers) and every
// indexed step read. Any file may be refused, none may crash the reader, hang it or make it take a
// size from the file.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/CcfItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/CcfFunction.h"

namespace {

bool buildGrid() {
  gridcreaterec grid;
  grid.numCellsX = 3, grid.numCellsY = 2, grid.numCellsZ = 1, grid.lengthX = 3, grid.lengthY = 2, grid.lengthZ = 1;
  fnSetCcfStore(&mfCcfStore());
  return fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool built = buildGrid();
  if (!built) return 0;
  const std::string path = fuzzInputFile(data, size);
  ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, path + ".hed", 1);
  if (solution && mfAddCCFFile(DATASET_NONE, path, solution))
    if (auto* added = dynamic_cast<ECcfFunction*>(ge3DGrid().currentCcf)) {
      added->Read();  // drops the function when the file cannot be indexed
      if (auto* record = ge3DGrid().ccfData.empty() ? nullptr : dynamic_cast<ECcfFunction*>(ge3DGrid().currentCcf))
        for (int step = 0; step < record->GetNumTimesteps(); ++step) {
          std::vector<std::vector<float>> arrays;
          record->mfReadCCFTimestep(arrays, CCF_FILTER_ALL, step);
        }
    }
  // The next input's solution folder of the same name replaces this one.
  mfDeleteAllCCFFunctions();
  return 0;
}
