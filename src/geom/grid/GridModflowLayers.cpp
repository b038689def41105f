/*
 * Keeps the models' per-layer tables in step with the 3D grid as layers are inserted or merged.
 * Insertion first fills short tables up to layer k, so that there is an entry to copy, and then
 * duplicates that entry. The MODFLOW steps are skipped where their records are absent, while the
 * transport calls are made either way.
 */
#include "geom/grid/GridModflowLayers.h"

#include <vector>

#include "models/LayerTables.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modpath/ModpathGridData.h"
#include "models/mt3d/Mt3dGridData.h"

namespace {

void completeArrays(std::vector<arrayrec>& table, int layers, int kind) {
  while (static_cast<int>(table.size()) < layers) {
    arrayrec rec;
    mfInitConstantArrayRec(rec, kind);
    table.push_back(rec);
  }
}

void completeLayers(std::vector<mfbcflayerrec>& table, int layers) {
  while (static_cast<int>(table.size()) < layers) {
    table.push_back(mfNewBCFLayer());
    // The size is 1 here only if the table was empty, so a table that already had records keeps
    // its first layer's type.
    if (table.size() == 1) table.front().layerType = 1;
  }
}

}  // namespace

void geiInsertModflowLayerRecords(int k) {
  if (mfgriddata* mf = mfGetGridData()) {
    completeArrays(mf->flowRealArrays, k, 2);
    completeArrays(mf->flowIntegerArrays, k, 1);
    mdInsertLayerCopy(mf->flowRealArrays, k);
    mdInsertLayerCopy(mf->flowIntegerArrays, k);
    if (mfbcfrec* bcf = mfBcfRecord().get()) {
      // With k = 1 and an empty table, this makes one record of type 1; the copy below it starts
      // with type 1 too and is set to 0 by the loop.
      completeLayers(bcf->layers, k);
      mdInsertLayerCopy(bcf->layers, k);
      // A layer type of 1 marks the top layer: the records that moved down lose it.
      for (size_t i = static_cast<size_t>(k); i < bcf->layers.size(); ++i)
        if (bcf->layers[i].layerType == 1) bcf->layers[i].layerType = 0;
    }
    if (mf->huf) {
      completeArrays(mf->huf->wetDryArrays, k, 1);
      mdInsertLayerCopy(mf->huf->wetDryArrays, k);
      mdInsertLayerCopy(mf->huf->layerTypes, k);
    }
  }
  // The transport model is told the new layer: the twin k + 1.
  mtInsertGridLayer(k + 1);
  mpInsertLayer(k);
}

void geiRemoveModflowLayerRecords(int a, int b) {
  if (mfgriddata* mf = mfGetGridData()) {
    mdRemoveLayersBefore(mf->flowRealArrays, a, b);
    mdRemoveLayersBefore(mf->flowIntegerArrays, a, b);
  }
  if (mfbcfrec* bcf = mfBcfRecord().get()) {
    mdRemoveLayersBefore(bcf->layers, a, b);
  }
  mtRemoveGridLayers(a, b);
}
