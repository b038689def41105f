/*
 * Copies cell attributes between records and detaches the 3D grid's datasets from the tree and the
 * grid.
 */
#include "geom/grid/GridInterfaceEdits.h"

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetNode.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"

namespace {

constexpr unsigned char kCellVisible = 0x02;

}  // namespace

void geiCopyGridCellInfo(gridcellrec* target, const gridcellrec* source) {
  target->material = source->material;
  // Only the visible bit follows the source: target flags 0x05 become 0x07 from a visible source,
  // and 0x07 become 0x05 from a hidden one.
  target->gridFlags = (source->gridFlags & kCellVisible) ? target->gridFlags | kCellVisible
                                                         : target->gridFlags & static_cast<unsigned char>(~kCellVisible);
}

void geRelease3DGridDatasets() {
  gridrec& g = ge3DGrid();
  for (functionrec* f = g.scalarData.head(); f; f = f->next.get()) {
    EDataSetNode* item = f->GetTreeItem();
    if (!item) continue;
    const int kind = item->GetTreeKind();
    if (kind != TI_FUNCMF && kind != TI_ARRAY) continue;
    // Both directions of the link are cut before the lists are deleted below, so neither side
    // keeps a pointer to the other.
    item->SetDataSet(nullptr);
    f->SetTreeItem(nullptr);
  }
  // The unlinking above applies to unbound grids too; their datasets are kept.
  if (!g.dataBound) return;
  g.dataBound = 0;
  fnDeleteFunctionList(g.scalarData);
  fnDeleteFunctionList(g.vectorData);
  g.geometryChanged = 1;
  gdMarkModelDisplaysDirty();
}
