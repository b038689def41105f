#pragma once
// A layer over a feature class: OGR vector data (kind Feature) or the entities of a drawing read by
// OGR's drawing driver (kind Cad, which is not a feature layer to the map: it has no selection).
#include <memory>
#include <set>

#include "gis/map/GisLayer.h"

class aoFeatureClass;

class aoFeatureLayer : public aoLayer {
 public:
  explicit aoFeatureLayer(std::shared_ptr<aoFeatureClass> featureClass, aoLayerKind kind = aoLayerKind::Feature);

  const std::shared_ptr<aoFeatureClass>& GetFeatureClass() const { return m_class; }

  aoLayerKind Kind() const override { return m_kind; }
  bool GetExtent(aoEnvelope& extent) const override;
  void Draw() const override;
  std::string GetSource() const override;
  std::string GetSourceClass() const override;
  std::string GetSpatialReference() const override;
  bool IsFeatureLayer() const override { return m_kind == aoLayerKind::Feature; }
  bool HasFeatureClass() const override { return m_class != nullptr; }
  int GetGeometryKind() const override;
  int GetFeatureType() const override;
  HRESULT SelectFeatures(const std::string& where, int method) override;
  long GetSelectionCount() const override { return static_cast<long>(m_selection.size()); }
  void ClearSelection() override { m_selection.clear(); }
  std::vector<aoIdentifiedFeature> Identify(double x, double y, double distance) const override;
  std::vector<std::string> GetFieldNames() const override;
  const std::set<long long>& GetSelection() const { return m_selection; }

 private:
  std::shared_ptr<aoFeatureClass> m_class;
  aoLayerKind m_kind;
  std::set<long long> m_selection;
};
