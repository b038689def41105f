#pragma once
// The polygon columns of a "Rainfall" or "ET" coverage and the one-point curves of constant rates,
// shared by the 1D and 2D steps and the lake gauges.
#include <string>

class coveragerec;

struct FmRainfallColumns {
  int kind = 0;        // 0 rainfall, 1 evapotranspiration (the same in the 1D and 2D lists)
  std::string rate;    // "Rainfall rate" or "ET rate"
  std::string series;  // its "TS" column
};
// False for a coverage of another type.
bool fmiRainfallColumns(const coveragerec* coverage, FmRainfallColumns& columns);
// The one-point curve (x 0, y the rate) of "WASH123D BC Curve" named by the rate in "%lf", an equal
// one reused.
int fmiRateCurve(double rate);
