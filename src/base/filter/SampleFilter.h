#pragma once
// Thinning a borehole's sample profile: x are the values and y the elevations of its points, top
// down. Method 0 replaces groups of N points by their mean, method 1 keeps every (S + 1)-th point,
// any other method drops points whose direction or step hardly changes (deviations).
#include <vector>

struct bhfilteroptsrec {
  unsigned char enabled = 1;
  int method = 0;
  int pointsToAverage = 1;  // N of method 0; below 1 counts as 1
  int pointsToSkip = 0;     // S of method 1
  // 0 off, 1 angle at each point, 2 angle against the last kept point, 3 and 4 ranking by angle
  unsigned char angleMode = 0;
  double angle = 0.0;  // degrees (modes 1, 2) or the number of points to keep (modes 3, 4)
  unsigned char valueFilter = 0;
  double percent = 0.0;  // of the longest step

  bool operator==(const bhfilteroptsrec& other) const = default;
};

// The options of the sample-data dialogs: working options compared with the applied ones.
struct samplefilterrec {
  unsigned char useFiltering = 1;
  int reductionMethod = 0;
  int pointsToAverage = 1;
  int pointsToSkip = 0;
  unsigned char removeAngleDeviations = 1;
  double minimumAngleDeviation = 0.0;
  unsigned char removeValueDeviations = 1;
  double maximumDeviationPercent = 0.0;

  // Exact comparison of all eight fields; a NaN equals nothing.
  bool operator==(const samplefilterrec& other) const;
  bool operator!=(const samplefilterrec& other) const { return !(*this == other); }
};

// Filters the n = x.size() points; without enabled the outputs are copies of the inputs and count is
// left alone. False when memory runs out.
bool bhNewFilter(const std::vector<double>& xIn, const std::vector<double>& yIn, std::vector<double>& xOut,
                 std::vector<double>& yOut, int& count, bhfilteroptsrec options, bool keepEnds);
// The source values at the kept positions (decreasing down the hole): a value whose position is
// kept within 1e-7 is taken as it is, others are interpolated linearly between their neighbours.
bool bhiFilterDataset(const std::vector<double>& keptPositions, const std::vector<double>& sourcePositions,
                      const std::vector<double>& sourceValues, std::vector<double>& values);
// The deflection angle at point i in degrees, between the steps from the previous point and to the
// next one: 0 for a straight continuation, 180 for a reversal.
double bhiDeflectionAngle(int i, const std::vector<double>& x, const std::vector<double>& y, int next, int previous);
