/*
 * Makes three empty series at construction and refills them on each Compute. Destruction neither
 * keeps nor deletes anything, so the owner ends a run with Accept or Discard.
 */
#include "data/materials/CurveGeneratorSession.h"

#include "plots/series/XYSeries.h"

namespace {

void storeCurve(int id, const UnsatCurve& curve, const std::string& name) {
  xySetSeriesValues(id, curve.head, curve.value);
  xySetSeriesName(id, name);
}

}  // namespace

// m_materialName is declared after the ids, so the series receive the name before the string is
// moved from.
CurveGeneratorSession::CurveGeneratorSession(std::string materialName)
    : params(mlCurveGeneratorParams()),
      moistureId(xyNewSeries(kMoistureCurveList, {}, {}, materialName)),
      relCondId(xyNewSeries(kRelCondCurveList, {}, {}, materialName)),
      waterCapId(xyNewSeries(kWaterCapCurveList, {}, {}, materialName)),
      m_materialName(std::move(materialName)) {}

// Series are written only after the computation succeeds, so a failure keeps the previous curves.
bool CurveGeneratorSession::Compute(const std::string& soilName) {
  UnsatCurves curves;
  if (!mlComputeUnsatCurves(params, curves)) return false;
  storeCurve(moistureId, curves.moisture, m_materialName + " mc " + soilName);
  storeCurve(relCondId, curves.relativeConductivity, m_materialName + " rc " + soilName);
  storeCurve(waterCapId, curves.waterCapacity, m_materialName + " wc " + soilName);
  return true;
}

void CurveGeneratorSession::Accept() { mlCurveGeneratorParams() = params; }

void CurveGeneratorSession::Discard() {
  xyDeleteSeries(moistureId);
  xyDeleteSeries(relCondId);
  xyDeleteSeries(waterCapId);
}
