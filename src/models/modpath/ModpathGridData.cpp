/*
 * Owns the single MODPATH layer record and grows its two per-layer vectors together, so that both
 * keep matching the grid's layers.
 */
#include "models/modpath/ModpathGridData.h"

#include <utility>

#include "models/LayerTables.h"

namespace {

std::unique_ptr<mpLayerData> layerData;

}  // namespace

mpLayerData* mpGetLayerData() { return layerData.get(); }

void mpSetLayerData(std::unique_ptr<mpLayerData> record) { layerData = std::move(record); }

void mpInsertLayer(int layer) {
  if (!layerData) return;
  mdInsertLayerCopy(layerData->confiningBed, layer);
  mdInsertLayerCopy(layerData->porosity, layer);
}
