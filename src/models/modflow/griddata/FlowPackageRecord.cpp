/*
 * Holds the single flow-package record and makes layer records. Both ways of making them go
 * through mfNewBCFLayer, so they differ only in the layer type of the first.
 */
#include "models/modflow/griddata/FlowPackageRecord.h"

#include <new>

#include "base/Messages.h"

namespace {

std::unique_ptr<mfbcfrec> bcfRecord;

}  // namespace

std::unique_ptr<mfbcfrec>& mfBcfRecord() { return bcfRecord; }

mfbcflayerrec mfNewBCFLayer() {
  mfbcflayerrec layer;
  for (arrayrec& a : layer.arrays) mfInitConstantArrayRec(a, kRealArray);
  return layer;
}

bool mfInitializeBCFLayer(std::vector<mfbcflayerrec>& layers, int n) {
  try {
    // Made aside, so the old layers survive a failure.
    std::vector<mfbcflayerrec> made(static_cast<size_t>(n > 0 ? n : 0), mfNewBCFLayer());
    if (!made.empty()) made.front().layerType = 1;
    layers = std::move(made);
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfInitializeBCFLayer");
    return false;
  }
}
