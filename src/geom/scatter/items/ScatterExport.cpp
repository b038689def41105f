/*
 * Exports scatter sets and their datasets to a file the user names. scExportScatterSetItems sorts
 * tree items into sets and datasets and passes them to the 2D or 3D export. That export picks a
 * dialog row by dimension and set count, asks for the path, and lets exportType choose the writer.
 * Datasets reach a file only through the table writers, which take exactly one set.
 */
#include "geom/scatter/items/ScatterExport.h"

#include "core/files/FileDialogs.h"
#include "data/DataSetNode.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/ScatterShapefile.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "io/datafiles/scatter/ScatterCardFile.h"
#include "io/datafiles/scatter/ScatterTableWriter.h"

namespace {

enum ExportType { TYPE_TABLE, TYPE_CARDS, TYPE_SHAPEFILE };

// The writer the chosen file type stands for.
ExportType exportType(int setCount, int typeIndex) {
  // The chosen file type counts only for a single set; two sets with index 0 still give cards. For
  // one set, index 0 is the table, 1 the cards and any other index the shapefile.
  if (setCount != 1) return TYPE_CARDS;
  return typeIndex == 0 ? TYPE_TABLE : typeIndex == 1 ? TYPE_CARDS : TYPE_SHAPEFILE;
}

// Proposes the default name with the row's extension, so "wells" with ".txt" is offered as
// "wells.txt". When the file dialog returns false, path is left as it was and the caller stops.
bool askPath(const ScatterExportDialog& row, const std::string& defaultName, std::string& path, int& typeIndex) {
  std::string folder, fileName = defaultName + row.extension;
  typeIndex = 0;
  if (!fiGetSaveFileName(row.title, folder, fileName, row.dialogKind, &typeIndex)) return false;
  path = folder + fileName;
  return true;
}

}  // namespace

ScatterExportDialog scGetScatterExportDialog(bool is2D, int setCount) {
  if (is2D) return setCount == 1 ? ScatterExportDialog{"Export 2D Scatter Set", 63, ".txt"}
                                 : ScatterExportDialog{"Export 2D Scatter Sets", 62, ".xy"};
  return setCount == 1 ? ScatterExportDialog{"Export 3D Scatter Set", 65, ".txt"}
                       : ScatterExportDialog{"Export 3D Scatter Sets", 64, ".xyz"};
}

void scExport2DScatterSets(const std::string& defaultName, const std::vector<scatterrec*>& sets,
                           const std::vector<functionrec*>& datasets) {
  std::string path;
  int typeIndex = 0;
  const int count = static_cast<int>(sets.size());
  // The dialog runs first, so an empty list still asks for a name and then returns without
  // writing.
  if (!askPath(scGetScatterExportDialog(true, count), defaultName, path, typeIndex) || sets.empty()) return;
  switch (exportType(count, typeIndex)) {
    case TYPE_TABLE:
      daWriteScatterText2D(path, *sets.front(), datasets);
      break;
    case TYPE_CARDS:
      daWrite2DScatterPointFile(path, sets);
      break;
    case TYPE_SHAPEFILE:
      // exportType yields the shapefile only for a count of one, so the front set is the whole
      // selection here.
      giExportScatterPointsToGIS(path, sets.front());
      break;
  }
}

void scExport3DScatterSets(const std::string& defaultName, const std::vector<scatterrec*>& sets,
                           const std::vector<functionrec*>& datasets) {
  std::string path;
  int typeIndex = 0;
  const int count = static_cast<int>(sets.size());
  if (!askPath(scGetScatterExportDialog(false, count), defaultName, path, typeIndex) || sets.empty()) return;
  if (exportType(count, typeIndex) == TYPE_TABLE)
    daWriteScatterText3D(path, *sets.front(), datasets);
  else
    daWrite3DScatterPointFile(path);
}

void scExportScatterSetItems(const std::string& defaultName, int treeKind, const std::vector<ETreeItem*>& items) {
  // Guards the final choice below, which treats every kind other than TI_SCAT2D as 3D.
  if (treeKind != TI_SCAT2D && treeKind != TI_SCAT3D) return;
  std::vector<scatterrec*> sets;
  std::vector<functionrec*> datasets;
  // Items of other kinds, null items and nodes without a set or dataset are dropped. For
  // TI_SCAT2D, the items 2D set A, scalar dataset d and 3D set B give sets {A} and datasets {d}.
  // Nothing is deduplicated, so an item listed twice is passed on twice.
  for (ETreeItem* item : items) {
    if (!item) continue;
    if (item->GetKind() == treeKind) {
      if (scatterrec* set = scGetItemScatterSet(item)) sets.push_back(set);
    } else if (item->GetKind() == TREE_KIND_SCALAR_DATASET) {
      if (const auto* node = dynamic_cast<const ETreeItemFunc*>(item))
        if (functionrec* dataset = node->GetDataSet()) datasets.push_back(dataset);
    }
  }
  if (treeKind == TI_SCAT2D)
    scExport2DScatterSets(defaultName, sets, datasets);
  else
    scExport3DScatterSets(defaultName, sets, datasets);
}
