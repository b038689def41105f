/*
 * Carries out a FIELDGEN run and brings its output into the project as data sets of the 3D grid.
 * Run prepares a result folder, writes the input files, calls the generator and then reads one
 * file per realisation, in order. A data set is renamed, truncated when asked and then given its
 * first layer in all layers. The folder joins the tree only when the first output file opens, so
 * earlier failures add nothing to the tree.
 */
#include <memory>
#include <set>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/text/UniqueName.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/GaussOptions.h"
#include "geom/scatter/kriging/GaussRun.h"
#include "models/modflow/HeadFileReader.h"

namespace {

// Only direct children of the grid's node count as taken names; a grid without a node has none.
std::unique_ptr<ETreeItem> newResultFolder(const gridrec& grid, std::string name) {
  std::set<std::string> names;
  for (ETreeItem* c = grid.treeItem ? ptGetFirstChildItem(grid.treeItem) : nullptr; c; c = ptGetNextSiblingItem(c))
    names.insert(c->GetName());
  utMakeUniqueName(names, name);
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetItemName(name);
  return folder;
}

// Every layer takes the values of the first (cells are numbered layer by layer).
bool copyFirstLayer(functionrec& dataset, int layerSize) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!dataset.GetScalarValues(0, values, active)) return false;
  // Lower cells copy their first-layer counterpart: with 6 cells per layer, cell 14 takes cell 2.
  // The sources lie below layerSize and are never overwritten.
  for (std::size_t m = static_cast<std::size_t>(layerSize); m < values.size(); ++m)
    values[m] = values[m % static_cast<std::size_t>(layerSize)];
  if (!active.empty())
    for (std::size_t m = static_cast<std::size_t>(layerSize); m < active.size(); ++m)
      active[m] = active[m % static_cast<std::size_t>(layerSize)];
  return dataset.SetScalarDatum(0, 1, values.data(), static_cast<int>(values.size()),
                                active.empty() ? nullptr : active.data());
}

}  // namespace

bool EGaussOptions::Run(const std::function<bool()>& runFieldgen) const {
  gridrec& grid = ge3DGrid();
  std::unique_ptr<ETreeItem> folder = newResultFolder(grid, name);
  if (numRealizations < 1 || !WriteInputFiles(grid, scGetActiveScatterSet(scGet2DScatterList())) ||
      !runFieldgen())
    return false;
  int rows = 0, columns = 0;
  grid.GetDimensions(&rows, &columns, nullptr);
  ETreeItem* folderItem = nullptr;
  int read = 0;
  EProgress progress;
  progress.Begin("Reading FIELDGEN output files...", 0.01);
  for (int i = 1; i <= numRealizations; ++i) {
    const std::string path = gsRealizationFile(*this, i);
    FilePtr file = openFile(path, "rb");
    if (!file) {
      utMessage(MSG_ERROR, "Error reading solution.");
      break;
    }
    // The tree takes ownership here and folder is empty from now on, so later rounds use
    // folderItem.
    if (!folderItem) folderItem = ptInsertItem(grid.treeItem, std::move(folder), false, nullptr);
    functionrec* dataset = mfReadModflowScalarFile(file.get(), path, folderItem, DATASET_NONE, 1, nullptr);
    if (!dataset) break;
    dataset->SetName(RealizationName(i));
    double minimum = truncMin, maximum = truncMax;
    if (truncate && (truncRange == 1 || !fnGetScatterDataRange(maximum, minimum, SCATTER_KIND_2D))) {
      dataset->minimum = minimum;
      dataset->maximum = maximum;
      dataset->TruncatetoMinMax();
    }
    // A failed copy ends the loop before the count rises, so that realisation does not count as
    // read.
    if (!copyFirstLayer(*dataset, rows * columns)) break;
    ++read;
    progress.Update(static_cast<double>(i) / numRealizations);
  }
  if (folderItem && read == 0) ptDeleteItem(folderItem, false);
  return read > 0;
}
