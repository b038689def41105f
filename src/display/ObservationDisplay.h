#pragma once
// What the display keeps of the map's settings for the drawing of observations: whether
// calibration targets are drawn and their scale, and its own copy of the inactive colour mode of
// coverages. The map's display options page writes them at every table edit and after OK.
struct ObservationDisplay {
  unsigned char calibrationTargets = 0;
  double calibrationTargetScale = 1.0;
  int inactiveColorMode = 1;  // 1: inactive coverages are drawn in the inactive colour
};

ObservationDisplay& dpObservationDisplay();
