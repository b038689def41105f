#include "geom/grid/DataSource.h"

#include "core/settings/SettingsExchange.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/LayerContourArrays.h"

datasourcerec* gdGetDisplaySource(datasourcerec* record) {
  if (record) return record;
  if (gdLayerContourOpts.source.source != kSourceDataset) return &gdLayerContourOpts.source;
  if (gdCellShadingOpts.source.source != kSourceDataset) return &gdCellShadingOpts.source;
  return nullptr;
}

bool gdIsModpathArraySource(datasourcerec* record) {
  const datasourcerec* chosen = gdGetDisplaySource(record);
  return chosen && chosen->source == kSourceModpath && (chosen->arrayCode == 19 || chosen->arrayCode == 20);
}

bool gdIsTopLayerArraySource(const datasourcerec& source) {
  return (source.source == kSourceModflow && source.arrayCode == 8) ||
         (source.source == kSourceTransport && (source.arrayCode == 34 || source.arrayCode == 35));
}

void gdExchangeDataSourceKeys(const char* section, datasourcerec& source, unsigned char write) {
  stExchangeInt(section, "Data Source", &source.source, write, 0);
  stExchangeInt(section, "Model Array", &source.arrayCode, write, 0);
  stExchangeInt(section, "Stress Period", &source.stressPeriod, write, 0);
  stExchangeInt(section, "Species", &source.species, write, 0);
}
