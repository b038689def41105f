#pragma once
// The points of a sample variogram as both section readers fill them: the lists are made with the count
// first, then each point widens the minimum and maximum of the values and of the distances.
class EExpVariogram;

class VariogramPointRange {
 public:
  // Both lists of the variogram become count zeros.
  VariogramPointRange(EExpVariogram& variogram, int count);
  void Set(int index, double value, double distance);
  // The ranges go to the variogram; without a point they are the extremes the reading started from.
  void Finish();

 private:
  EExpVariogram& variogram_;
  double minValue_, maxValue_, minDistance_, maxDistance_;
};
