/*
 * Presents a map layer's features to code that knows only the GisMapLayer interface. Search hands
 * out a cursor that walks the feature class's shapes in stored order, and each step yields a
 * MapFeature with its own attribute values and a pointer to its shape. Cursor and features borrow
 * from the feature class, which must outlive them and keep its shapes in place meanwhile.
 */
#include "gis/map/MapLayerFeatures.h"

#include <charconv>

#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"

namespace {

class MapFeature : public GisMapFeature {
 public:
  MapFeature(std::vector<aoFieldValue> values, const aoFeatureShape& shape, bool zAware)
      : m_values(std::move(values)), m_shape(&shape), m_zAware(zAware) {}

  bool GetFieldText(int field, std::string& text) const override {
    if (field < 0 || field >= static_cast<int>(m_values.size())) return false;
    text = m_values[static_cast<std::size_t>(field)].value;
    return true;
  }
  // The whole text must be a number: "12.5" succeeds, while "12.5 m" and " 12" fail. The value may
  // already be overwritten when a trailing remainder causes the failure, so use it only on true.
  bool GetFieldDouble(int field, double& value) const override {
    std::string text;
    if (!GetFieldText(field, text) || text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
  }
  // The first stored point stands for the whole shape, however many it has.
  bool GetPoint(double& x, double& y) const override {
    if (m_shape->points.empty()) return false;
    x = m_shape->points.front().x;
    y = m_shape->points.front().y;
    return true;
  }
  // True only says that the shape has a point; z is written only if zAware comes back true.
  bool GetPointZ(bool& zAware, double& z) const override {
    if (m_shape->points.empty()) return false;
    zAware = m_zAware;
    if (zAware) z = m_shape->points.front().z;
    return true;
  }

 private:
  std::vector<aoFieldValue> m_values;
  const aoFeatureShape* m_shape;
  bool m_zAware;
};

class MapFeatureCursor : public GisFeatureCursor {
 public:
  explicit MapFeatureCursor(const aoFeatureClass& featureClass) : m_class(&featureClass) {}

  // The end is a null feature with a true result, so a loop must test the feature, not the return
  // value. Attribute values are looked up by the shape's id rather than by its position.
  bool NextFeature(std::unique_ptr<GisMapFeature>& feature) override {
    const std::vector<aoFeatureShape>& shapes = m_class->GetShapes();
    if (m_next >= shapes.size()) {
      feature.reset();
      return true;
    }
    const aoFeatureShape& shape = shapes[m_next++];
    feature = std::make_unique<MapFeature>(m_class->GetValues(shape.id), shape, m_class->IsZAware());
    return true;
  }

 private:
  const aoFeatureClass* m_class;
  std::size_t m_next = 0;
};

// Null both for a layer that is no feature layer and for a feature layer without a class. The
// plain pointer takes no share in owning the class.
const aoFeatureClass* featureClassOf(const aoLayer& layer) {
  const auto* features = layer.IsFeatureLayer() ? dynamic_cast<const aoFeatureLayer*>(&layer) : nullptr;
  return features ? features->GetFeatureClass().get() : nullptr;
}

}  // namespace

bool aoMapLayerFeatures::HasFeatures() const { return featureClassOf(*m_layer) != nullptr; }

bool aoMapLayerFeatures::GetFieldNames(std::vector<std::string>& names) const {
  const aoFeatureClass* featureClass = featureClassOf(*m_layer);
  if (!featureClass) return false;
  names = featureClass->GetFieldNames();
  return true;
}

std::unique_ptr<GisFeatureCursor> aoMapLayerFeatures::Search() {
  const aoFeatureClass* featureClass = featureClassOf(*m_layer);
  if (!featureClass) return nullptr;
  return std::make_unique<MapFeatureCursor>(*featureClass);
}

std::string aoMapLayerFeatures::GetLayerName() const { return m_layer->GetName(); }
