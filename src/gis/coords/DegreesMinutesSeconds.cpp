#include "gis/coords/DegreesMinutesSeconds.h"

#include <cmath>

csDms csDecimalToDms(double value) {
  constexpr double kCarry = 1e-6;
  csDms dms;
  dms.degrees = std::trunc(value);
  const double minutes = std::fabs(value - dms.degrees) * 60.0;
  dms.minutes = std::trunc(minutes);
  dms.seconds = (minutes - dms.minutes) * 60.0;
  if (std::fabs(dms.seconds - 60.0) < kCarry) {
    dms.seconds = 0.0;
    dms.minutes += 1.0;
  }
  if (std::fabs(dms.minutes - 60.0) < kCarry) {
    dms.minutes = 0.0;
    dms.degrees += dms.degrees < 0.0 ? -1.0 : 1.0;
  }
  return dms;
}

double csDmsToDecimal(const csDms& dms) {
  const double value = std::fabs(dms.degrees) + dms.minutes / 60.0 + dms.seconds / 3600.0;
  return dms.degrees < -1e-6 ? -value : value;
}
