#include "geom/grid/GridInterfaceEdits.h"

#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetNode.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"

namespace {

constexpr unsigned char kCellVisible = 0x02;

// The index a direction shifts: 0 i, 1 j, 2 k; -1 for the directions that shift nothing.
int shiftedIndex(int direction) { return direction % 2 == 0 ? direction / 2 : -1; }

template <class Record>
void shiftBeyond(Record* start, int direction, int amount, Record* (*neighbor)(const Record*, int)) {
  const int index = shiftedIndex(direction);
  if (index < 0) return;
  std::vector<Record*> beyond;
  for (Record* r = neighbor(start, direction); r; r = neighbor(r, direction)) beyond.push_back(r);
  for (auto it = beyond.rbegin(); it != beyond.rend(); ++it) {
    int16_t* field = index == 0 ? &(*it)->i : index == 1 ? &(*it)->j : &(*it)->k;
    *field = static_cast<int16_t>(*field + amount);
  }
}

}  // namespace

void geShift2DCellIndices(gridcellrec* cell, int direction, int amount) {
  shiftBeyond<gridcellrec>(cell, direction, amount, geGet2DCellNeighbor);
}
void geShift3DCellIndices(gridcellrec* cell, int direction, int amount) {
  shiftBeyond<gridcellrec>(cell, direction, amount, geGet3DCellNeighbor);
}

void geiCopyGridCellInfo(gridcellrec* target, const gridcellrec* source) {
  target->material = source->material;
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
    item->SetDataSet(nullptr);
    f->SetTreeItem(nullptr);
  }
  if (!g.dataBound) return;
  g.dataBound = 0;
  fnDeleteFunctionList(g.scalarData);
  fnDeleteFunctionList(g.vectorData);
  g.geometryChanged = 1;
  gdMarkModelDisplaysDirty();
}
