#include "geom/grid/GridModflowLayers.h"

#include <vector>

#include "models/LayerTables.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modpath/ModpathGridData.h"
#include "models/mt3d/Mt3dGridData.h"

namespace {

void completeArrays(std::vector<mfarrayrec>& table, int layers, int kind) {
  while (static_cast<int>(table.size()) < layers) {
    mfarrayrec rec;
    mfInitConstantArrayRec(rec, kind);
    table.push_back(rec);
  }
}

void completeProperties(std::vector<mflayerproperty>& table, int layers) {
  while (static_cast<int>(table.size()) < layers) {
    mflayerproperty rec;
    rec.layerZeroMark = table.empty() ? 1 : 0;
    for (mfarrayrec& real : rec.reals) mfInitConstantArrayRec(real, 2);
    mfInitConstantArrayRec(rec.integers, 1);
    table.push_back(rec);
  }
}

}  // namespace

void geiInsertModflowLayerRecords(int k) {
  if (mfgriddata* mf = mfGetGridData()) {
    completeArrays(mf->flowRealArrays, k, 2);
    completeArrays(mf->flowIntegerArrays, k, 1);
    completeProperties(mf->layerProperties, k);
    mdInsertLayerCopy(mf->flowRealArrays, k);
    mdInsertLayerCopy(mf->flowIntegerArrays, k);
    mdInsertLayerCopy(mf->layerProperties, k);
    // Only the first layer may carry the layer-0 mark.
    mf->layerProperties[k].layerZeroMark = 0;
    if (mf->usesHuf) {
      completeArrays(mf->huf.layerArrays, k, 1);
      mdInsertLayerCopy(mf->huf.layerArrays, k);
      mdInsertLayerCopy(mf->huf.layerValues, k);
    }
  }
  mtInsertGridLayer(k);
  mpInsertGridLayer(k);
}

void geiRemoveModflowLayerRecords(int a, int b) {
  if (mfgriddata* mf = mfGetGridData()) {
    mdRemoveLayersBefore(mf->flowRealArrays, a, b);
    mdRemoveLayersBefore(mf->flowIntegerArrays, a, b);
    mdRemoveLayersBefore(mf->layerProperties, a, b);
  }
  if (mtgriddata* mt = mtGetGridData()) {
    mdRemoveLayersBefore(mt->layers, a, b);
    mdRemoveLayersBefore(mt->dispersion, a, b);
  }
}
