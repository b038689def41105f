#pragma once
// The parameters of the unsaturated-flow curve generator (one block for the program, copied into
// the generator when it opens and back when the user accepts; not kept in the settings store) and
// the built-in table of soil textures.
#include <string>

enum UnsatCurveType { CURVE_LINEAR_FRONT = 0, CURVE_VAN_GENUCHTEN = 1 };
enum UnsatParameterSource { PARAMS_PRESET = 0, PARAMS_MANUAL = 1 };
enum UnsatPointRule { POINTS_TOTAL = 0, POINTS_PERCENT_CHANGE = 1 };

struct curvegenparams {
  int curveType = CURVE_LINEAR_FRONT;
  double maxHeight = 10.0;  // van Genuchten: heads from -maxHeight to 0 (L)
  double minHead = -10.0;   // linear front: the head of the dry end (L), negative
  int source = PARAMS_MANUAL;
  int soilTexture = 0;  // row of the soil table
  double thetaS = 0.43;
  double thetaR = 0.045;
  // van Genuchten alpha (1/L); for a manual linear front, the minimum relative conductivity.
  double alphaOrMinKr = 0.01;
  double beta = 2.68;  // van Genuchten n
  int pointRule = POINTS_TOTAL;
  int maxPoints = 60;
  double maxPercentChange = 5.0;
};

curvegenparams& mlCurveGeneratorParams();
// Back to the defaults above; loading the material settings calls it.
void mlResetCurveGeneratorParams();

struct SoilTexture {
  const char* name;
  double thetaS, thetaR;
  double alphaPerCm;
  double n;
};

inline constexpr int kSoilTextureCount = 12;
// Null outside 0..kSoilTextureCount-1.
const SoilTexture* mlSoilTexture(int row);

// The van Genuchten parameters in the project's length unit: the soil table's row for preset
// values (alpha per centimetre scaled to the current length unit), else the typed values.
struct VanGenuchtenParams {
  double thetaS, thetaR, alpha, n;
};
VanGenuchtenParams mlResolveVanGenuchten(const curvegenparams& params);
// What alpha per centimetre is multiplied by for the current length unit (ft, in, m or cm).
double mlAlphaPerCmFactor();
