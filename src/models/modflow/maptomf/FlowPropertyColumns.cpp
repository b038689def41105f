/*
 * Ties polygon column names to the cell field each one fills and finds a starting number for a new
 * polygon's column. One static table holds the pairs. Both LPF vertical columns share one cell
 * field, and a layer test that reads the LPF record decides which of the two applies to a layer.
 */
#include "models/modflow/maptomf/FlowPropertyColumns.h"

#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// The LPF's vertical array holds Kv where the layer's LAYVKA is 0 and Kh/Kv elsewhere.
int layvka(int layer) {
  // Layers count from 1, the record's list from 0. Without an LPF record, or for a layer outside
  // the list, the answer is 0, so the layer counts as holding Kv.
  const mfbcfrec* lpf = mfBcfRecord().get();
  return lpf && layer >= 1 && layer <= static_cast<int>(lpf->layers.size()) ? lpf->layers[layer - 1].layvka : 0;
}
bool verticalConductivityLayer(int k) { return layvka(k) == 0; }
bool verticalAnisotropyLayer(int k) { return layvka(k) != 0; }

}  // namespace

const std::vector<mfFlowPropertyColumn>& mfFlowPropertyColumns() {
  // The BCF keeps its leakance in the vertical-conductivity field.
  static const std::vector<mfFlowPropertyColumn> columns{
      {"LPF", "Horizontal K", MfApartValue::HorizontalConductivity, nullptr},
      {"LPF", "Vertical K", MfApartValue::VerticalConductivity, verticalConductivityLayer},
      {"LPF", "Vertical anis.", MfApartValue::VerticalConductivity, verticalAnisotropyLayer},
      {"LPF", "Horizontal anis.", MfApartValue::Eighth, nullptr},
      {"LPF", "Spec. storage", MfApartValue::PrimaryStorage, nullptr},
      {"LPF", "Spec. yield", MfApartValue::SecondaryStorage, nullptr},
      {"BCF", "Transmissivity", MfApartValue::Transmissivity, nullptr},
      {"BCF", "Hyd. cond.", MfApartValue::HorizontalConductivity, nullptr},
      {"BCF", "Leakance", MfApartValue::VerticalConductivity, nullptr},
      {"BCF", "Primary storage", MfApartValue::PrimaryStorage, nullptr},
      {"BCF", "Secondary storage", MfApartValue::SecondaryStorage, nullptr},
  };
  return columns;
}

bool mfFlowPropertyStartValue(const std::string& column, double& value) {
  for (const mfFlowPropertyColumn& property : mfFlowPropertyColumns()) {
    // Names are matched without their package, so they must stay unique across the LPF and BCF
    // rows: the first match returns.
    if (column != property.column) continue;
    for (const gridcellrec* cell : ge3DGrid().cells) {
      const mfcellrec* mf = mfCellRecord(cell);
      // With LAYVKA 0 in layer 1 and 1 in layer 2, "Vertical anis." passes over layer 1 and starts
      // from an active cell of layer 2.
      if (!mf || mf->ibound == 0 || (property.takesLayer && !property.takesLayer(cell->k()))) continue;
      value = property.field.Get(*mf);
      return true;
    }
    arrayrec fresh;
    mfInitConstantArrayRec(fresh, kRealArray);
    value = fresh.value;
    return true;
  }
  return false;
}
