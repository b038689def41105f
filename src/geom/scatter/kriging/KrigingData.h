#pragma once
// The kriging data of one time step of a scatter dataset: the search ellipsoid, the experimental
// variograms computed from the points and the nested structures that together form the variogram
// model. A record owns its variograms and structures; copies are deep and share nothing.
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"

// Model types of a structure.
enum : int { KR_SPHERICAL = 0, KR_EXPONENTIAL = 1, KR_GAUSSIAN = 2, KR_POWER = 3 };
// Variogram kinds of an experimental variogram.
enum : int {
  KR_SEMIVARIOGRAM = 0, KR_COVARIANCE = 1, KR_CORRELOGRAM = 2, KR_GENERAL_RELATIVE = 3, KR_PAIRWISE_RELATIVE = 4,
  KR_LOG_SEMIVARIOGRAM = 5, KR_SEMIRODOGRAM = 6, KR_SEMIMADOGRAM = 7, KR_VARIOGRAM_TYPES = 8
};

// One nested structure of the variogram model.
class EVariogramStructure {
 public:
  EVariogramStructure();
  int modelType = KR_SPHERICAL;
  double azimuth = 0.0, dip = 0.0, plunge = 0.0;  // rotation angles, degrees
  double nugget = 0.0;        // only the first structure's counts
  double contribution = 0.0;  // sill part; for Power the multiplier
  double range = 0.0;         // for Power the exponent
  double anis1 = 1.0, anis2 = 1.0;
  std::string name = "nestedstructure";
  EDispAttLine lineAtt;  // the model curves
};

// One experimental variogram; its points are computed by krComputeExpVariogram.
class EExpVariogram {
 public:
  EExpVariogram();
  std::vector<double> gammaValues;  // value per computed point
  std::vector<double> distances;    // average pair distance per computed point
  int pointCount = 0;               // 0: not computed
  double minGamma = 0.0, maxGamma = 0.0, minDistance = 0.0, maxDistance = 0.0;
  int variogramType = KR_SEMIVARIOGRAM;
  int numLags = 10;
  EDispAttSymbol symbolAtt;
  EDispAttLine lineAtt;
  std::string name;
  int visible = 1;
  double azimuth = 0.0, azimuthTolerance = 90.0, azimuthBandwidth = 0.0;
  double dip = 100.0, dipTolerance = 90.0, dipBandwidth = 50.0;
  double lagDistance = 0.0;   // unit lag separation distance
  double lagTolerance = 0.0;
};

class EKrigingData {
 public:
  EKrigingData() = default;
  EKrigingData(const EKrigingData& other);
  EKrigingData& operator=(const EKrigingData& other);
  EKrigingData(EKrigingData&&) noexcept = default;
  EKrigingData& operator=(EKrigingData&&) noexcept = default;
  ~EKrigingData() = default;

  double searchRadius = -1.0;  // -1: never set (the kriging set-up takes the extents' diagonal)
  double searchAzimuth = 0.0, searchDip = 0.0, searchPlunge = 0.0;
  double searchAnis1 = 1.0, searchAnis2 = 1.0;
  std::vector<std::unique_ptr<EExpVariogram>> expVariograms;   // in creation order
  std::vector<std::unique_ptr<EVariogramStructure>> structures;  // in creation order
};

// The default name of an experimental variogram of the type ("semivariogram_3"); empty for an
// unknown type.
std::string krExpVariogramName(int index, int variogramType);
// Display names of the variogram types and of the model types, in code order.
const std::vector<std::string>& krVariogramTypeNames();
const std::vector<std::string>& krModelTypeNames();
