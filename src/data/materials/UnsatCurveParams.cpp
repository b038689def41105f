/*
 * Holds the generator's one parameter block and the soil table, and turns a block into the four
 * van Genuchten values used for computing. Preset values come from the table with alpha scaled to
 * the project's length unit, typed values pass unchanged.
 */
#include "data/materials/UnsatCurveParams.h"

#include "base/units/Units.h"

namespace {

curvegenparams params;

// Loam's residual content is 0.0778 as published, not a rounded 0.078.
constexpr SoilTexture kSoils[kSoilTextureCount] = {
    {"Clay (60%)", 0.38, 0.068, 0.008, 1.09},     {"Clay loam", 0.41, 0.095, 0.019, 1.31},
    {"Loam", 0.43, 0.0778, 0.036, 1.56},          {"Loamy sand", 0.41, 0.057, 0.124, 2.28},
    {"Silt", 0.46, 0.034, 0.016, 1.37},           {"Silt loam", 0.45, 0.067, 0.02, 1.41},
    {"Silty clay", 0.36, 0.07, 0.005, 1.09},      {"Silty clay loam", 0.43, 0.089, 0.01, 1.23},
    {"Sand", 0.43, 0.045, 0.145, 2.68},           {"Sandy clay", 0.38, 0.1, 0.027, 1.23},
    {"Sandy clay loam", 0.39, 0.1, 0.059, 1.48},  {"Sandy loam", 0.41, 0.065, 0.075, 1.89},
};

// Centimetres per unit of the length units table: ft, in, m, cm.
constexpr double kCentimetresPerUnit[] = {30.48, 2.54, 100.0, 1.0};

}  // namespace

curvegenparams& mlCurveGeneratorParams() { return params; }

void mlResetCurveGeneratorParams() { params = curvegenparams{}; }

const SoilTexture* mlSoilTexture(int row) { return row >= 0 && row < kSoilTextureCount ? &kSoils[row] : nullptr; }

double mlAlphaPerCmFactor() {
  // Alpha is a reciprocal length, so it grows with the unit: sand's 0.145 per cm becomes 14.5 per
  // m and about 4.42 per ft. A unit index outside the table leaves it per centimetre.
  const int unit = gnGetCurrentLengthUnits(nullptr);
  return unit >= 0 && unit < 4 ? kCentimetresPerUnit[unit] : 1.0;
}

VanGenuchtenParams mlResolveVanGenuchten(const curvegenparams& p) {
  // A preset row outside the table gives null and so falls back to the typed values.
  const SoilTexture* soil = p.source == PARAMS_PRESET ? mlSoilTexture(p.soilTexture) : nullptr;
  if (!soil) return {p.thetaS, p.thetaR, p.alphaOrMinKr, p.beta};
  return {soil->thetaS, soil->thetaR, soil->alphaPerCm * mlAlphaPerCmFactor(), soil->n};
}
