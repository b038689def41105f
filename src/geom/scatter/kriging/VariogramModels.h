#pragma once
// The variogram model: the rotation and anisotropy convention shared by the structures and the search
// ellipsoid, the covariance the estimator uses, and the model curves the variogram plots draw.
//
// The estimator takes each structure's partial sill as its contribution minus the first structure's
// nugget and uses the plain exponential and Gaussian forms; the display curve adds each contribution
// to the nugget and uses the practical-range forms (factor 3). Spherical and Power agree.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"

class EKrigingData;

// One 3x3 matrix per nested structure, then one for the search ellipsoid.
using krRotationTable = std::vector<std::array<std::array<double, 3>, 3>>;

// Fills matrix `index` of the table (grown as needed). Angles in degrees; an anisotropy below 1e-5
// counts as 1e-5.
void krSetRotation(double azimuth, double dip, double plunge, double anis1, double anis2, int index,
                   krRotationTable& table);
// Squared anisotropic distance of two points under matrix `index`.
double krSquaredDistance(const Point3d& p1, const Point3d& p2, const krRotationTable& table, int index);

// The model of the estimator; model types 1-based (1 Spherical .. 4 Power) as the set-up stores them.
struct krCovarianceModel {
  int count = 0;           // nested structures
  double nugget = 0.0;     // the first structure's
  std::vector<double> partialSills, ranges;
  std::vector<int> modelTypes;
  double cmax = 0.0;       // covariance at distance 0
  // Squared separation below which two points are one; the set-up scales it to the data's extent so
  // that the answer does not depend on the units of the coordinates.
  double coincident2 = 0.0;
};
// The model covariance of two points. With recomputeMaximum, cmax is computed first and kept.
double krCovariance(const Point3d& p1, const Point3d& p2, krCovarianceModel& model, const krRotationTable& table,
                    bool recomputeMaximum);

// The 101 abscissae of the model curves for the record: steps of 0.01 of the largest experimental
// distance (4 x the largest range without variograms), from 0.01 on.
std::vector<double> krModelCurveAbscissae(const EKrigingData& data);
// Adds one structure's display curve at the abscissae to `values`, then the nugget to the first 100
// entries (the plot draws 100). A model code outside 0..3 adds only the nugget.
void krModelCurve(int modelType, const std::vector<double>& lags, double range, double contribution, double nugget,
                  std::vector<double>& values);
// krModelCurve's kernel with an explicit tolerance on the range.
void iniAddVariogramModelValues(int modelType, const std::vector<double>& lags, std::vector<double>& values,
                                double range, double contribution, double tolerance, double nugget);

// The curve of all structures of the record (ranges scaled by 1, anis1 or anis2 for curve 0, 1, 2);
// empty without structures. The nugget (the first structure's) is counted once.
std::vector<double> iniDrawModelVariograms(const EKrigingData& data, const std::vector<double>& lags, int curve);
// True when v differs from 1 by more than |v + 1| * 2^-23.
bool krDiffersFromOne(double value);
