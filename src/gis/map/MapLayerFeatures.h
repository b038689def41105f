#pragma once
// A feature layer of the GIS map as the code that reads its features sees it (GisMapLayer): its
// table's fields, a pass over its features, and each feature's values, point and z.
#include <memory>
#include <string>
#include <vector>

#include "gis/sources/GisMapLayer.h"

class aoLayer;

class aoMapLayerFeatures : public GisMapLayer {
 public:
  explicit aoMapLayerFeatures(std::shared_ptr<const aoLayer> layer) : m_layer(std::move(layer)) {}

  bool HasFeatures() const override;
  bool GetFieldNames(std::vector<std::string>& names) const override;
  std::unique_ptr<GisFeatureCursor> Search() override;
  std::string GetLayerName() const override;

 private:
  std::shared_ptr<const aoLayer> m_layer;
};
