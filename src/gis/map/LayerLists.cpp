#include "gis/map/LayerLists.h"

#include "data/tree/TreeServices.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapLayerItems.h"

namespace {

const char* captionOf(aoLayerListVariant variant) {
  switch (variant) {
    case aoLayerListVariant::Delete: return "Delete Checked Layers";
    case aoLayerListVariant::Select: return "Check Selectable Layers";
    case aoLayerListVariant::Visible: return "Check Visible Layers";
  }
  return "";
}

bool checkOf(aoLayerListVariant variant, const aoLayer& layer) {
  switch (variant) {
    case aoLayerListVariant::Delete: return false;
    case aoLayerListVariant::Select: return layer.IsFeatureLayer() && layer.IsSelectable();
    case aoLayerListVariant::Visible: return layer.IsVisible();
  }
  return false;
}

// Deletes the checked rows' layers with their items; each deletion moves the following layers and
// their checks down by one, so the index is looked at again.
void deleteChecked(aoMap& map, std::vector<bool> checks) {
  for (std::size_t i = 0; i < checks.size();) {
    if (!checks[i]) {
      ++i;
      continue;
    }
    const std::shared_ptr<aoLayer> layer = map.GetLayer(static_cast<int>(i));
    for (aoLayerRef* ref : aoLayerRefsUnderRoot())
      if (layer && ref->layer == layer) aoDeleteLayer(*ref);
    // A layer that no item holds still leaves the map, so that the rows stay in step with it.
    if (layer && map.IndexOf(layer.get()) >= 0) map.DeleteLayer(layer.get());
    checks.erase(checks.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

aoLayerListContent aoFillLayerList(aoLayerListVariant variant) {
  aoLayerListContent content;
  content.caption = captionOf(variant);
  aoMap* map = aoGetGisMap();
  if (!map || map->GetLayerCount() == 0) return content;
  content.checkBoxes = true;
  for (int i = 0; i < map->GetLayerCount(); ++i) {
    const std::shared_ptr<aoLayer> layer = map->GetLayer(i);
    content.rows.push_back({layer->GetName(), checkOf(variant, *layer)});
  }
  return content;
}

void aoApplyLayerList(aoLayerListVariant variant, const std::vector<bool>& checks) {
  aoMap* map = aoGetGisMap();
  if (!map) return;
  switch (variant) {
    case aoLayerListVariant::Delete:
      deleteChecked(*map, checks);
      if (!checks.empty()) map->View().Refresh(kPhaseAll);
      break;
    case aoLayerListVariant::Select:
      for (std::size_t i = 0; i < checks.size(); ++i)
        if (const auto layer = map->GetLayer(static_cast<int>(i)); layer && layer->IsFeatureLayer())
          layer->SetSelectable(checks[i]);
      break;
    case aoLayerListVariant::Visible:
      for (std::size_t i = 0; i < checks.size(); ++i)
        if (const auto layer = map->GetLayer(static_cast<int>(i))) layer->SetVisible(checks[i]);
      // The items' check boxes follow the layers they hold.
      for (aoLayerRef* ref : aoLayerRefsUnderRoot())
        if (ref->item && ref->layer) ptSetItemCheck(ref->item, ref->layer->IsVisible() ? 1 : 0);
      map->View().Refresh(kPhaseAll);
      break;
  }
}
