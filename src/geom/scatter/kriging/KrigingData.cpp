/*
 * Sets up new variograms with drawing attributes and lag defaults, copies whole sets of kriging
 * data, and supplies the names of variogram and model types.
 */
#include "geom/scatter/kriging/KrigingData.h"

#include <algorithm>
#include <cstdio>

#include "geom/scatter/kriging/KrigingExtents.h"
#include "wingui/draw/Attributes.h"

EVariogramStructure::EVariogramStructure() { lineAtt.SetAll(1, drGetStandardColorPacked(6), 1, 0); }

EExpVariogram::EExpVariogram() {
  symbolAtt.SetAll(1, drGetStandardColorPacked(1), 3, 4);
  lineAtt.SetAll(1, drGetStandardColorPacked(1), 1, 0);
  const krKrigingGrid& grid = krGetKrigingGrid();
  // The lag starts at the finer of the two cell spacings. Half of it as tolerance makes
  // neighbouring lags meet without a gap: for 10, lag 1 covers 5 to 15 and lag 2 covers 15 to 25.
  lagDistance = std::min(grid.inKrigCellSpacings[0], grid.inKrigCellSpacings[1]);
  lagTolerance = lagDistance / 2.0;
}

EKrigingData::EKrigingData(const EKrigingData& other) { *this = other; }

EKrigingData& EKrigingData::operator=(const EKrigingData& other) {
  // On self-assignment the clear calls below would destroy the very elements to be copied.
  if (this == &other) return *this;
  searchRadius = other.searchRadius;
  searchAzimuth = other.searchAzimuth;
  searchDip = other.searchDip;
  searchPlunge = other.searchPlunge;
  searchAnis1 = other.searchAnis1;
  searchAnis2 = other.searchAnis2;
  expVariograms.clear();
  // Each element is cloned, so the two objects share none and can be edited apart.
  for (const auto& v : other.expVariograms) expVariograms.push_back(std::make_unique<EExpVariogram>(*v));
  structures.clear();
  for (const auto& s : other.structures) structures.push_back(std::make_unique<EVariogramStructure>(*s));
  return *this;
}

std::string krExpVariogramName(int index, int variogramType) {
  static const char* const kFormats[] = {"semivariogram_%d",    "covariance_%d",       "correlogram_%d",
                                         "grsemivariogram_%d",  "prsemivariogram_%d",  "logsemivariogram_%d",
                                         "semirodogram_%d",     "semimadogram_%d"};
  // An unknown type gives an empty name and keeps the lookup within the table; type 1 with index 2
  // gives covariance_2.
  if (variogramType < 0 || variogramType >= KR_VARIOGRAM_TYPES) return {};
  char text[64];
  std::snprintf(text, sizeof text, kFormats[variogramType], index);
  return text;
}

const std::vector<std::string>& krVariogramTypeNames() {
  static const std::vector<std::string> names = {
      "Semivariogram", "Covariance", "Correlogram", "General relative semivariogram",
      "Pairwise relative semivariogram", "Semivariogram of logarithms", "Semirodogram", "Semimadogram"};
  return names;
}

const std::vector<std::string>& krModelTypeNames() {
  static const std::vector<std::string> names = {"Spherical", "Exponential", "Gaussian", "Power"};
  return names;
}
