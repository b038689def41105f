#pragma once
// The wizard over the shapefiles the program loaded itself: the selected shapes, or, when none is
// selected and the user agrees, every shape of the shown shapefiles; one source file per loaded
// shapefile, in the order they were loaded.
#include "map/gismapping/GenericGISConversion.h"
#include "map/gismapping/GisMappingWizard.h"

class EGenericGISMappingWizard : public EGISMappingWizard {
 public:
  explicit EGenericGISMappingWizard(coveragerec* coverage) : EGISMappingWizard(coverage), m_conversion(coverage) {}
  const EGenericGISConversion& GetConversion() const { return m_conversion; }

 protected:
  bool Collect() override { return CollectSelectedShapes(); }
  std::vector<std::string> RecordTexts(const Collected& entry, int page) const override;
  void SetConversionSources(int kind, const std::vector<std::size_t>& sources) override;
  giRecordSource RecordSource(std::size_t source) const override { return {m_shapes[source], -1}; }
  EGISFeatureConversion& Conversion() override { return m_conversion; }
  EGISMappingBase& Mapping() override { return m_mapping; }
  void SetMappingSource() override { m_mapping.SetSource(m_coverage); }
  bool AsksForAnyEntry() const override { return false; }
  void FinishDrawing() override;

 private:
  bool CollectSelectedShapes();

  std::vector<const ArcShape*> m_shapes;
  EGenericGISConversion m_conversion;
  EGenericShapeMapping m_mapping;
};
