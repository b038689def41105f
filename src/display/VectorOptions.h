#pragma once
// The one set of vector display options of the program: arrow length and shape, scaling by
// magnitude, colouring by magnitude and thinning to every nth vector. Kept in the settings section
// "Vector Options" and edited in the "Vector Options" dialog.
#include <string>

struct vectoroptionsrec {
  bool autoComputeLength = true;
  bool timeStepRange = false;  // colour by each time step's own range
  double length = 1.0;         // world units
  double headWidth = 15.0;     // percent of the length
  double headLength = 20.0;
  double stemWidth = 2.0;
  bool varyLengthWithMagnitude = false;
  bool autoComputeScalingRatio = true;
  double scalingRatio = 1.0;
  bool varyColorWithMagnitude = false;
  bool displayEveryNth = false;
  int nthValue = 3;
  bool colorSpecifiedRange = false;
  double rangeMin = 0.0;
  double rangeMax = 1.0;

  // Mode 2 defaults only; 0 defaults, then the stored values (a missing key keeps its default),
  // then out-of-range values repaired; 1 writes every key.
  void Exchange(int mode);
};

vectoroptionsrec& arGetVectorOptions();
void arExchangeVectorOptions(int mode);
// The text beside the "Display every" count: "st vector", "nd vector", "rd vector" or "th vector".
std::string arVectorOrdinalText(int n);
