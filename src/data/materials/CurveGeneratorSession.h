#pragma once
// One run of the unsaturated-flow curve generator for a material: it owns a copy of the generator
// parameters and three XY series (moisture content, relative conductivity, water capacity) made
// when it starts, fills them on each computation, and leaves them to the material on OK or deletes
// them on Cancel. The generator's window drives it.
#include <string>

#include "data/materials/UnsatCurveParams.h"
#include "data/materials/UnsatCurves.h"

inline constexpr const char* kMoistureCurveList = "g_fwmoistconlist";
inline constexpr const char* kRelCondCurveList = "g_fwrelcondlist";
inline constexpr const char* kWaterCapCurveList = "g_fwwatercaplist";

class CurveGeneratorSession {
 public:
  // Copies the global parameters and makes the three empty series, named after the material.
  explicit CurveGeneratorSession(std::string materialName);

  curvegenparams params;

  // Computes the curves of params and stores them in the three series, renamed to the material
  // name followed by " mc ", " rc " or " wc " and the soil name shown. False (series unchanged)
  // when the computation failed.
  bool Compute(const std::string& soilName);
  // OK: params become the global parameters; the ids are those of the three series.
  void Accept();
  // Cancel: the three series are deleted and their ids become -1.
  void Discard();

  int moistureId = -1, relCondId = -1, waterCapId = -1;

 private:
  std::string m_materialName;
};
