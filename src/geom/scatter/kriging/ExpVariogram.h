#pragma once
// Experimental variograms: for one direction, one lag definition and one of eight kinds, the
// (average distance, value) points of the active scatter points' pairs. The pair loop is O(n^2).
#include <vector>

#include "base/geom/Point3d.h"

class EExpVariogram;
struct scatterrec;

// The lag and direction parameters of one computation.
struct krPairParameters {
  double lowerLimit = -1e15, upperLimit = 1e15;  // values outside are skipped
  int numLags = 10;
  double xlag = 0.0, xltol = 0.0;
  double azimuth = 0.0, azimuthTolerance = 90.0, azimuthBandwidth = 0.0;
  double dip = 0.0, dipTolerance = 90.0, dipBandwidth = 0.0;
};

// Per lag slot 0 .. numLags + 3: slot 1 the coincident pairs, slot K + 2 lag K.
struct krLagSlots {
  std::vector<double> np, dis, gam, hm, tm, hv, tv;
};

// The pair loop and per-slot normalisation, with a progress display.
void krAccumulatePairs(bool is2D, const std::vector<Point3d>& points, const std::vector<double>& values,
                       const krPairParameters& parameters, int variogramType, krLagSlots& slots);

// Computes the variogram from the set's active points within the kriging cutoffs; on a failure a
// warning and the variogram keeps its previous points.
void krComputeExpVariogram(scatterrec* set, bool is2D, EExpVariogram& variogram);
