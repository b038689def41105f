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
    // The sign of a zero degrees value (-0 for an angle above -1) still tells the direction.
    dms.degrees += std::signbit(dms.degrees) ? -1.0 : 1.0;
  }
  return dms;
}

double csDmsToDecimal(const csDms& dms) {
  // Zero degrees have no sign of their own: a minus typed on them (-0) or on the minutes or the
  // seconds makes the whole angle negative.
  if (std::fabs(dms.degrees) <= 1e-6) {
    const double value = std::fabs(dms.degrees) + std::fabs(dms.minutes) / 60.0 + std::fabs(dms.seconds) / 3600.0;
    const bool negative = std::signbit(dms.degrees) || dms.minutes < 0.0 || dms.seconds < 0.0;
    return negative ? -value : value;
  }
  const double value = std::fabs(dms.degrees) + dms.minutes / 60.0 + dms.seconds / 3600.0;
  return dms.degrees < 0.0 ? -value : value;
}
