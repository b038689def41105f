#pragma once
// Angles typed as decimal degrees or as degrees, minutes and seconds (the single point dialog).

struct csDms {
  double degrees = 0.0;  // whole degrees with the angle's sign
  double minutes = 0.0;  // whole minutes, 0..59
  double seconds = 0.0;
};

// -45.5 gives -45, 30, 0 and -0.5 gives -0, 30, 0. Seconds within 1e-6 of 60 carry into the minutes
// and minutes within 1e-6 of 60 into the degrees (away from zero), so 59.9999999999 gives 60, 0, 0.
csDms csDecimalToDms(double value);
// |degrees| + minutes / 60 + seconds / 3600, negative when the degrees are. Zero degrees (-0 included)
// take the sign typed on any of the three: -0, 30, 0 and 0, -30, 0 both give -0.5.
double csDmsToDecimal(const csDms& dms);
