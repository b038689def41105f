/*
 * Gathers features from the layers of the current GIS map and passes them to the conversion the
 * wizard runs. CollectSelectedFeatures fills m_features, and the later steps name a feature by its
 * index there, be it for record texts, record sources or conversion lists. The stored sources
 * point at the layers' own shapes, so those must stay in place until the conversion is done.
 */
#include "map/gismapping/ArcGISMappingWizard.h"

#include <map>
#include <memory>

#include "data/tree/Questions.h"
#include "gis/map/ComResult.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapQueries.h"
#include "gis/map/MapWindows.h"
#include "gis/mapping/VariantValues.h"
#include "gis/shapefile/DbaseFormat.h"

namespace {

// 1 and 2 points, 3 and 13 arcs, 4 and 5 polygons; -1 for any other geometry.
int kindOfGeometry(int type) {
  switch (type) {
    case 1:
    case 2: return 0;
    case 3:
    case 13: return 1;
    case 4:
    case 5: return 2;
    default: return -1;
  }
}

}  // namespace

bool EArcGISMappingWizard::CollectSelectedFeatures() {
  aoMap* map = aoChecked(aoGetGisMap());
  // Stays false when the user declines; the collection then still succeeds, but holds no features.
  bool useAll = false;
  const bool useSelection = aoHasSelectedFeatures();
  if (!useSelection)
    utAskYesNoBool(1, "No features selected.  Use all features in all visible layers for mapping?", &useAll, nullptr);
  for (int i = 0; i < map->GetLayerCount(); ++i) {
    const std::shared_ptr<aoLayer> layer = map->GetLayer(i);
    const auto* features = dynamic_cast<const aoFeatureLayer*>(layer.get());
    if (!features || !features->IsFeatureLayer() || !features->GetFeatureClass()) {
      m_fieldNames.push_back({"Invalid"});
      // Kind -1 marks a layer without features; the 0 beside it names no entry of m_features.
      m_collected.push_back({-1, i, 0});
      continue;
    }
    const aoFeatureClass& featureClass = *features->GetFeatureClass();
    // Added before any layer is skipped, so the field lists follow the layer order.
    m_fieldNames.push_back(featureClass.GetFieldNames());
    // Visibility counts only when nothing is selected; selected features of a hidden layer are
    // taken.
    if (!useSelection && (!useAll || !layer->IsVisible())) continue;
    const int type = featureClass.GetGeometryKind();
    const int kind = kindOfGeometry(type);
    for (const aoFeatureShape& shape : featureClass.GetShapes()) {
      if (useSelection && !features->GetSelection().count(shape.id)) continue;
      if (kind < 0) continue;
      m_present[kind] = true;
      // The size is read before the push below, which makes it the index of the feature about to
      // be added.
      m_collected.push_back({kind, i, m_features.size()});
      m_features.push_back({i, shape.id, &shape, featureClass.GetSpatialReference(), featureClass.IsZAware(), type});
    }
  }
  return true;
}

// Values are read from the layer at the time of the call; without a map or feature class the list
// is empty.
std::vector<std::string> EArcGISMappingWizard::RecordTexts(const Collected& entry, int) const {
  std::vector<std::string> texts;
  const giArcGISSource& source = m_features[entry.source];
  const aoMap* map = aoGetGisMap();
  const std::shared_ptr<aoLayer> layer = map ? map->GetLayer(source.layer) : nullptr;
  const auto* features = dynamic_cast<const aoFeatureLayer*>(layer.get());
  if (!features || !features->GetFeatureClass()) return texts;
  for (const giVariant& value : features->GetFeatureClass()->GetVariantValues(source.feature))
    texts.push_back(giVariantToString(value));
  return texts;
}

void EArcGISMappingWizard::SetConversionSources(int kind, const std::vector<std::size_t>& sources) {
  std::vector<giArcGISSource>& target =
      kind == 0 ? m_conversion.pointSources : kind == 1 ? m_conversion.arcSources : m_conversion.polygonSources;
  // Cleared first, so a repeated call replaces the earlier choice.
  target.clear();
  for (std::size_t source : sources) target.push_back(m_features[source]);
}

// Finish runs inside the dialog's event handling, where nothing may be thrown: without a map the
// records read no values and the new objects keep their defaults.
void EArcGISMappingWizard::SetMappingSource() { m_mapping.SetSource(aoGetGisMap(), m_coverage); }

void EArcGISMappingWizard::FinishDrawing() { aoRedrawNow(); }
