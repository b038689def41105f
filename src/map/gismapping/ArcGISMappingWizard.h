#pragma once
// The wizard over the features of the GIS map's layers: the map's selection, or, when nothing is
// selected and the user agrees, every feature of the visible feature layers; one source file per
// map layer, a layer that is no feature layer listed with the single field "Invalid".
#include "map/gismapping/ArcGISConversion.h"
#include "map/gismapping/GisMappingWizard.h"

class EArcGISMappingWizard : public EGISMappingWizard {
 public:
  explicit EArcGISMappingWizard(coveragerec* coverage) : EGISMappingWizard(coverage), m_conversion(coverage) {}
  const EArcGISConversion& GetConversion() const { return m_conversion; }

 protected:
  bool Collect() override { return CollectSelectedFeatures(); }
  std::vector<std::string> RecordTexts(const Collected& entry, int page) const override;
  void SetConversionSources(int kind, const std::vector<std::size_t>& sources) override;
  giRecordSource RecordSource(std::size_t source) const override { return {nullptr, m_features[source].feature}; }
  EGISFeatureConversion& Conversion() override { return m_conversion; }
  EGISMappingBase& Mapping() override { return m_mapping; }
  void SetMappingSource() override;
  bool AsksForAnyEntry() const override { return true; }
  void FinishDrawing() override;

 private:
  // Raises the COM error without a GIS map.
  bool CollectSelectedFeatures();

  std::vector<giArcGISSource> m_features;
  EArcGISConversion m_conversion;
  EArcObjectMapping m_mapping;
};
