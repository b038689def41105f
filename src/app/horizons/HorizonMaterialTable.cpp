/*
 * Fills the wizard's material rows from the chosen boreholes and TINs. Default thicknesses are
 * collected by material id first, then turned into rows; the options' thickness and count maps are
 * only added to, so earlier entries survive.
 */
#include "app/horizons/HorizonMaterialTable.h"

#include "app/horizons/Horizons.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinTreeItem.h"

namespace {

constexpr double kTinLayerThickness = 20.0;

}  // namespace

void bhiFillMaterialTable(EHorizonsOptions& options) {
  std::map<int, double> defaults;
  for (const ETreeItem* item : bhiChosenBoreholes(options))
    if (const boreholerec* borehole = bhGetItemBorehole(item))
      for (const contactrec* c = borehole->contacts; c && c->below; c = c->below)
        defaults.emplace(c->hguId, c->z - c->below->z);
  for (const ETreeItem* item : bhiChosenTins(options))
    if (const tinrec* tin = tnGetItemTin(item)) defaults.emplace(tin->materialId, kTinLayerThickness);
  options.materialRows.clear();
  int row = 0;
  for (const auto& [id, thickness] : defaults) {
    if (!mlFindMaterialById(id)) continue;
    options.materialRows[row++] = id;
    options.maximumLayerThickness.emplace(id, thickness);
    options.layerCounts.emplace(id, 1);
  }
}
