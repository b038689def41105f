/*
 * Evaluates the variogram model in two ways: as covariances between points for the estimator, and
 * as semivariances over plain lags for the plotted curves. The covariance path needs krSetRotation
 * to have filled the matrix of each structure first, since krSquaredDistance indexes the table
 * unchecked. Model codes are 1-based on the covariance path and 0-based on the curve path, so they
 * cannot be passed from one to the other unchanged. Results depend only on the arguments; the
 * table and the model belong to the caller.
 */
#include "geom/scatter/kriging/VariogramModels.h"

#include <algorithm>
#include <cmath>

#include "geom/scatter/kriging/KrigingData.h"

namespace {

constexpr double kDegreesToRadians = 0.0174532925;  // the truncated factor both matrices use
// A power variogram has no sill, so its covariance is taken as this ceiling minus the variogram.
// The maximum and the sum in krCovariance must use the same figure.
constexpr double kPowerMaximum = 999.0;
constexpr double kCurveTolerance = 1e-6;

}  // namespace

void krSetRotation(double azimuth, double dip, double plunge, double anis1, double anis2, int index,
                   krRotationTable& table) {
  // Growing keeps the matrices already set. An index skipped on the way holds zeros, under which
  // every distance is 0.
  if (static_cast<int>(table.size()) <= index) table.resize(index + 1);
  // Turns an azimuth, clockwise from the y axis, into an angle counter-clockwise from the x axis:
  // 30 becomes 60 and 300 becomes 150.
  const double alpha = (azimuth >= 0.0 && azimuth < 270.0 ? 90.0 - azimuth : 450.0 - azimuth) * kDegreesToRadians;
  const double beta = -dip * kDegreesToRadians;
  const double theta = plunge * kDegreesToRadians;
  // The inverse ratios stretch separations across the major axis: with anis1 = 0.5, a separation
  // of 10 along the second axis counts as 20. The floor keeps a zero ratio from dividing by zero.
  const double f1 = 1.0 / std::max(anis1, 1e-5), f2 = 1.0 / std::max(anis2, 1e-5);
  const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
  const double ct = std::cos(theta), st = std::sin(theta);
  auto& m = table[index];
  // The major axis is left unscaled, so distances are in units of its range; with all angles 0 it
  // points along y.
  m[0] = {cb * ca, cb * sa, -sb};
  m[1] = {f1 * (-ct * sa + st * sb * ca), f1 * (ct * ca + st * sb * sa), f1 * (st * cb)};
  m[2] = {f2 * (st * sa + ct * sb * ca), f2 * (-st * ca + ct * sb * sa), f2 * (ct * cb)};
}

double krSquaredDistance(const Point3d& p1, const Point3d& p2, const krRotationTable& table, int index) {
  const double d[3] = {p1.x - p2.x, p1.y - p2.y, p1.z - p2.z};
  double sum = 0.0;
  for (const auto& row : table[index]) {
    const double r = row[0] * d[0] + row[1] * d[1] + row[2] * d[2];
    sum += r * r;
  }
  return sum;
}

double krCovariance(const Point3d& p1, const Point3d& p2, krCovarianceModel& model, const krRotationTable& table,
                    bool recomputeMaximum) {
  if (recomputeMaximum) {
    // A nugget of 2 and one spherical sill of 8 give a maximum of 10. Later calls without the flag
    // rely on this stored value.
    model.cmax = model.nugget;
    for (int i = 0; i < model.count; ++i)
      model.cmax += model.modelTypes[i] == KR_POWER + 1 ? kPowerMaximum : model.partialSills[i];
  }
  if (model.count == 0) return model.cmax;
  const double first2 = krSquaredDistance(p1, p2, table, 0);
  // Coincidence is judged under the first structure's matrix alone. The nugget counts only here,
  // through cmax: with nugget 2 and spherical sill 8 the covariance is 10 for coincident points
  // and just under 8 as soon as they part.
  if (first2 <= model.coincident2) return model.cmax;
  double sum = 0.0;
  for (int i = 0; i < model.count; ++i) {
    const double h = std::sqrt(i == 0 ? first2 : krSquaredDistance(p1, p2, table, i));
    const double a = model.ranges[i], cc = model.partialSills[i];
    switch (model.modelTypes[i]) {
      case KR_SPHERICAL + 1: {
        const double r = h / a;
        // Beyond the range the structure adds nothing; at half the range it still adds 0.3125 of
        // its sill.
        if (r < 1.0) sum += cc * (1.0 - r * (1.5 - 0.5 * r * r));
        break;
      }
      case KR_EXPONENTIAL + 1:
        sum += cc * std::exp(-h / a);
        break;
      case KR_GAUSSIAN + 1:
        sum += cc * std::exp(-(h * h) / (a * a));
        break;
      case KR_POWER + 1:
        sum += kPowerMaximum - cc * std::pow(h, a);
        break;
      default:
        break;
    }
  }
  return sum;
}

std::vector<double> krModelCurveAbscissae(const EKrigingData& data) {
  double hmax = 0.0;
  if (!data.expVariograms.empty()) {
    hmax = -HUGE_VAL;
    for (const auto& v : data.expVariograms)
      for (double d : v->distances) hmax = std::max(hmax, d);
    // Variograms that hold no distances leave the start value in place, which would make the
    // abscissae infinite; they all become 0 instead.
    if (hmax == -HUGE_VAL) hmax = 0.0;
  } else {
    for (const auto& s : data.structures) hmax = std::max(hmax, 4.0 * s->range);
  }
  std::vector<double> lags(101);
  double s = 0.0;
  // The factor runs from 0.01 to 1.01, so the last abscissa lies one percent past the largest
  // distance.
  for (double& x : lags) {
    s += 0.01;
    x = s * hmax;
  }
  return lags;
}

void iniAddVariogramModelValues(int modelType, const std::vector<double>& lags, std::vector<double>& values,
                                double range, double contribution, double tolerance, double nugget) {
  const double a = range, c = contribution;
  for (std::size_t k = 0; k < lags.size() && k < values.size(); ++k) {
    const double h = lags[k];
    switch (modelType) {
      case KR_SPHERICAL:
        // Testing the sill first lets a range of 0 give the full contribution at every lag from 0
        // on, without reaching the division.
        if (h >= a) {
          values[k] += c;
        } else if (std::fabs(a) > tolerance) {
          const double r = h / a;
          values[k] += c * (1.5 * r - 0.5 * r * r * r);
        }
        break;
      case KR_EXPONENTIAL:
        // With the factor 3 the curve reaches 1 - exp(-3), about 95 percent of the contribution,
        // at a lag equal to the range. A range within the tolerance adds nothing.
        if (std::fabs(a) > tolerance) values[k] += c * (1.0 - std::exp(-3.0 * h / a));
        break;
      case KR_GAUSSIAN:
        if (std::fabs(a * a) > tolerance) values[k] += c * (1.0 - std::exp(-3.0 * h * h / (a * a)));
        break;
      case KR_POWER:
        values[k] += c * std::pow(h, a);
        break;
      default:
        break;
    }
  }
  for (std::size_t k = 0; k < 100 && k < values.size(); ++k) values[k] += nugget;
}

void krModelCurve(int modelType, const std::vector<double>& lags, double range, double contribution, double nugget,
                  std::vector<double>& values) {
  iniAddVariogramModelValues(modelType, lags, values, range, contribution, kCurveTolerance, nugget);
}

std::vector<double> iniDrawModelVariograms(const EKrigingData& data, const std::vector<double>& lags, int curve) {
  if (data.structures.empty()) return {};
  // Must start at zero, because each structure's curve is added onto what is already there.
  std::vector<double> values(lags.size(), 0.0);
  const double nugget = data.structures.front()->nugget;
  for (std::size_t i = 0; i < data.structures.size(); ++i) {
    const EVariogramStructure& s = *data.structures[i];
    // Curves 1 and 2 show the minor directions by shortening the range: 100 with anis2 = 0.4 is
    // drawn with 40.
    const double scale = curve == 1 ? s.anis1 : curve == 2 ? s.anis2 : 1.0;
    // The nugget joins with the first structure only.
    krModelCurve(s.modelType, lags, s.range * scale, s.contribution, i == 0 ? nugget : 0.0, values);
  }
  return values;
}

// The tolerance grows with the value, in steps of single precision. Near 1 it is about 2.4e-7, so
// 1.0000001 still counts as one and 1.000001 does not.
bool krDiffersFromOne(double value) { return std::fabs(value - 1.0) > std::fabs(value + 1.0) * std::ldexp(1.0, -23); }
