#include "models/modpath/ModpathGridData.h"

#include <memory>

#include "models/LayerTables.h"

namespace {

std::unique_ptr<mpgriddata> gridData;

}  // namespace

mpgriddata* mpGetGridData() { return gridData.get(); }

mpgriddata& mpNewGridData() {
  gridData = std::make_unique<mpgriddata>();
  return *gridData;
}

void mpDeleteGridData() { gridData.reset(); }

void mpInsertGridLayer(int k) {
  if (gridData) mdInsertLayerCopy(gridData->layers, k);
}
