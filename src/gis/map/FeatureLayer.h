#pragma once
// A layer over a feature class: OGR vector data (kind Feature) or the entities of a drawing read by
// OGR's drawing driver (kind Cad, which is not a feature layer to the map: it has no selection). Its
// display table is the class's table, followed by a joined table's fields when one is joined; then
// every field is named after its table ("layer.Shape", "table.field").
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "gis/map/GisLayer.h"
#include "gis/map/TableValues.h"

class aoFeatureClass;
class aoGeometry;
class aoTableJoin;

class aoFeatureLayer : public aoLayer {
 public:
  explicit aoFeatureLayer(std::shared_ptr<aoFeatureClass> featureClass, aoLayerKind kind = aoLayerKind::Feature);
  ~aoFeatureLayer() override;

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
  void SetSelection(std::set<long long> selection) { m_selection = std::move(selection); }
  // Selects the features that the query geometry has the relation to, combined by the method.
  HRESULT SelectByGeometry(const aoGeometry& query, int relation, int method);

  std::vector<aoTableField> GetDisplayFields() const;
  // Each feature's display cells in field order, in OGR's reading order.
  void ReadDisplayRows(const std::function<void(long long id, const std::vector<aoTableValue>& row)>& each) const;
  // Replaces any earlier join.
  void SetJoin(std::unique_ptr<aoTableJoin> join);
  const aoTableJoin* GetJoin() const { return m_join.get(); }

 private:
  std::shared_ptr<aoFeatureClass> m_class;
  aoLayerKind m_kind;
  std::set<long long> m_selection;
  std::unique_ptr<aoTableJoin> m_join;
};

// The layer as a feature layer; null for any other layer (a drawing's layer among them).
aoFeatureLayer* aoAsFeatureLayer(aoLayer* layer);
