#include "models/mt3d/Mt3dGridData.h"

#include <memory>

#include "models/LayerTables.h"

namespace {

std::unique_ptr<mtgriddata> gridData;

}  // namespace

mtgriddata* mtGetGridData() { return gridData.get(); }

mtgriddata& mtNewGridData() {
  gridData = std::make_unique<mtgriddata>();
  return *gridData;
}

void mtDeleteGridData() { gridData.reset(); }

int mtGetNumSpecies() { return gridData ? gridData->numSpecies : 0; }

int mtGetNumMobileSpecies() { return gridData ? gridData->numMobileSpecies : 0; }

void mtInsertGridLayer(int k) {
  if (!gridData) return;
  mdInsertLayerCopy(gridData->layers, k);
  mdInsertLayerCopy(gridData->dispersion, k);
}
