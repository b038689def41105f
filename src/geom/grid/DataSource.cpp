/*
 * Decides which data source record applies to the 3D grid's display and answers questions about
 * it. The choice made by gdGetDisplaySource also underlies the MODPATH test here, while the other
 * queries look only at the record they are given. Model arrays are identified by source and array
 * code together.
 */
#include "geom/grid/DataSource.h"

#include "core/settings/SettingsExchange.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/LayerContourArrays.h"

// Returns a pointer to the live record, not a copy, so a caller that writes through it changes the
// layer contour or cell shading options themselves. A record passed in wins even when it names the
// dataset. With layer contours on the dataset and cell shading on MODFLOW, a null argument yields
// the shading's record.
datasourcerec* gdGetDisplaySource(datasourcerec* record) {
  if (record) return record;
  if (gdLayerContourOpts.source.source != kSourceDataset) return &gdLayerContourOpts.source;
  if (gdCellShadingOpts.source.source != kSourceDataset) return &gdCellShadingOpts.source;
  return nullptr;
}

bool gdIsModelArraySourceShown(const datasourcerec& source) {
  switch (source.source) {
    case kSourceModflow: return fdiGridModelExists(GridModel::Modflow);
    case kSourceModpath: return fdiGridModelExists(GridModel::Modpath);
    case kSourceTransport: return fdiGridModelExists(GridModel::Transport);
    default: return false;
  }
}

bool gdIsModpathArraySource(datasourcerec* record) {
  // A null choice means that both option records name the dataset, which gives false.
  const datasourcerec* chosen = gdGetDisplaySource(record);
  return chosen && chosen->source == kSourceModpath && (chosen->arrayCode == 19 || chosen->arrayCode == 20);
}

bool gdIsTopLayerArraySource(const datasourcerec& source) {
  return (source.source == kSourceModflow && source.arrayCode == 8) ||
         (source.source == kSourceTransport && (source.arrayCode == 34 || source.arrayCode == 35));
}

const char* gdGetArrayLegendTitle(const datasourcerec& source) {
  static constexpr struct {
    int source, code;
    const char* title;
  } kTitles[] = {
      {kSourceModflow, 2, "Layer: Top El"},     {kSourceModflow, 3, "Layer: Bot El"},
      {kSourceModflow, 4, "Layer: St Hd"},      {kSourceModflow, 8, "Layer: Rchrg"},
      {kSourceModflow, 14, "Layer: Hyd Cond"},  {kSourceModflow, 15, "Layer: Leak"},
      {kSourceModflow, 16, "Layer: Trans"},     {kSourceModflow, 17, "Layer: Pr Stor"},
      {kSourceModflow, 18, "Layer: Sec Stor"},  {kSourceModpath, 19, "Layer: Aq Lay Poros"},
      {kSourceModpath, 20, "Layer: Aq Lay Poros"}, {kSourceTransport, 21, "Layer: HTOP"},
      {kSourceTransport, 23, "Layer: Poros"},   {kSourceTransport, 24, "Layer: St Conc"},
      {kSourceTransport, 25, "Layer: L Disp"},  {kSourceTransport, 34, "Layer: Ar Rchrg"},
      {kSourceTransport, 35, "Lyear: Ar ET"},
  };
  // Both fields must match: code 19 has a title under MODPATH but none under MODFLOW.
  for (const auto& t : kTitles)
    if (t.source == source.source && t.code == source.arrayCode) return t.title;
  return nullptr;
}

void gdExchangeDataSourceKeys(const char* section, datasourcerec& source, unsigned char write) {
  stExchangeInt(section, "Data Source", &source.source, write, 0);
  stExchangeInt(section, "Model Array", &source.arrayCode, write, 0);
  stExchangeInt(section, "Stress Period", &source.stressPeriod, write, 0);
  stExchangeInt(section, "Species", &source.species, write, 0);
}
