/*
 * Holds the rules by which a layer's type and the simulation's options select its arrays, along
 * with the option and array-kind mappings, as plain functions without shared state.
 */
#include "models/modflow/import/BcfLayerItems.h"

#include "models/modflow/simulation/ArrayKinds.h"

void mfiSetBcfCellByCell(mfbcfrec& record, int ibcfcb) {
  record.cellByCellOption = ibcfcb > 0 ? 0 : ibcfcb < 0 ? 1 : 2;
  record.fileUnit = ibcfcb > 0 ? ibcfcb : ibcfcb < 0 ? -ibcfcb : 40;
}

int mfiBcfArrayKind(int array) {
  // The entries stand in the order of the layer record's array positions, so a change there must
  // be followed here. An index out of range gives -1.
  constexpr int kinds[kBcfNumLayerArrays] = {
      kArrayPrimaryStorage, kArrayTransmissivity, kArrayHydraulicConductivity, kArrayHorizontalAnisotropy,
      kArrayBottom,         kArrayLeakance,       kArraySecondaryStorage,      kArrayTop,
      kArrayWetDry};
  return array >= 0 && array < kBcfNumLayerArrays ? kinds[array] : -1;
}

std::vector<int> mfiBcfLayerArrays(int layerType, bool storage, bool leakance, bool wetting, bool elevations) {
  const bool confined = layerType == 0 || layerType == 2, unconfined = layerType == 1 || layerType == 3;
  const bool convertible = layerType == 2 || layerType == 3;
  // The order of the items is the order of reading. A transient layer of type 3 above another,
  // with elevations but no wetting, gives primary storage, conductivity, bottom, leakance,
  // secondary storage, top.
  const struct {
    bool read;
    int array;
  } items[] = {{storage, kBcfPrimaryStorage},
               {confined, kBcfTransmissivity},
               {unconfined, kBcfHydraulicConductivity},
               {elevations && unconfined, kBcfBottom},
               {leakance, kBcfVerticalLeakance},
               {storage && convertible, kBcfSecondaryStorage},
               {elevations && convertible, kBcfTop},
               {wetting && unconfined, kBcfWetDry}};
  std::vector<int> arrays;
  for (const auto& item : items)
    if (item.read) arrays.push_back(item.array);
  return arrays;
}
