/*
 * Opens the property sheet with pages chosen by the layer's type and, when the sheet reports
 * changes, refreshes the map view, brings the tree item's label and check box in line with the
 * layer, and redraws.
 */
#include "gis/map/LayerProperties.h"

#include "base/Messages.h"
#include "data/tree/TreeServices.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapLayerItems.h"

aoPropertyPages aoPropertyPagesOf(const aoLayer& layer) {
  // Tested before the kind, so a layer that answers true gets all pages whatever its Kind.
  if (layer.IsFeatureLayer()) return aoPropertyPages::All;
  if (layer.Kind() == aoLayerKind::Raster) return aoPropertyPages::General;
  return aoPropertyPages::None;
}

void aoEditLayerProperties(aoLayerRef& ref) {
  aoMap* map = aoGetGisMap();
  if (!map || !ref.layer) {
    utMessage(MSG_ERROR, !map ? "No map has been initialized!  Add data first!" : "No layer data exists!");
    return;
  }
  const auto& sheet = aoGetMapWindows().layerProperties;
  // A missing sheet callback or a false answer ends here without touching the item or the view.
  if (!sheet || !sheet(*ref.layer, aoPropertyPagesOf(*ref.layer))) return;
  map->View().Refresh(kPhaseGeography);
  if (ref.item) {
    ptRenameItem(ref.item, aoGetLayerName(ref));
    ptSetItemCheck(ref.item, ref.layer->IsVisible() ? 1 : 0);
  }
  aoRedrawNow();
}

std::string aoGetLayerName(const aoLayerRef& ref) { return ref.layer ? ref.layer->GetName() : std::string(); }
