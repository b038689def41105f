/*
 * Finds the grid layers that a well screen reaches in one column and splits its flow among them.
 * The screen is first rejected or cut to the grid, then its ends are matched to layers, and
 * finally length times conductivity is turned into shares that add up to 1 unless all
 * conductivities are zero. Adjustments are noted in one shared report object, which the
 * computation sets but does not clear.
 */
#include "models/modflow/observations/ScreenLayers.h"

#include <algorithm>
#include <cmath>

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/observations/CellQueries.h"

namespace {

constexpr double kScreenLayersTolerance = 1.1920928955078125e-07;  // 2^-23

// The tolerance is relative: 100 and 100.00001 differ by less than 200 x 2^-23, about 0.000024, so
// neither is above the other and they are equal.
bool above(double x, double y) { return x - y > std::fabs((x + y) * kScreenLayersTolerance); }
bool equal(double x, double y) { return !(std::fabs(x - y) > std::fabs((x + y) * kScreenLayersTolerance)); }

struct layerbounds {
  double top = 0.0, bottom = 0.0;
};

layerbounds boundsOf(int row, int column, int layer) {
  layerbounds b;
  geGetCellTopBottom(geGet3DCell(row, column, layer), &b.top, &b.bottom);
  return b;
}

// The first layer from 1 (up to the last but one) that holds the elevation, else the last.
int layerHolding(double z, int row, int column, int layers) {
  // A layer owns its top but not its bottom. With layers 100 to 90 and 90 to 80, elevation 90
  // fails the first layer's bottom test and falls to layer 2. The last layer is returned untested.
  for (int k = 1; k < layers; ++k) {
    const layerbounds b = boundsOf(row, column, k);
    if ((above(b.top, z) || equal(b.top, z)) && above(z, b.bottom)) return k;
  }
  return layers;
}

}  // namespace

mfscreenreports& mfScreenReports() {
  static mfscreenreports reports;
  return reports;
}

// With layers 100 to 90 (conductivity 2) and 90 to 80 (conductivity 1), a screen from 95 to 85
// reaches layers 1 and 2. Its products are 5 x 2 = 10 and 5 x 1 = 5, so the weights are 2/3 and
// 1/3.
void mfiGetScreenLayers(double screenTop, double screenBottom, int row, int column, int layers,
                                 int& topLayer, int& bottomLayer, bool computeWeights, std::vector<double>& weights) {
  weights.clear();
  mfscreenreports& reports = mfScreenReports();
  if (layers < 1) {
    // Top greater than bottom makes a loop from topLayer to bottomLayer run zero times.
    topLayer = 100, bottomLayer = 99;
    reports.outsideGrid = true;
    return;
  }
  const double gridTop = boundsOf(row, column, 1).top, gridBottom = boundsOf(row, column, layers).bottom;
  // Both ends must lie beyond the same side of the grid. A screen that is partly inside is cut to
  // the grid below.
  if ((above(screenTop, gridTop) && above(screenBottom, gridTop)) ||
      (above(gridBottom, screenTop) && above(gridBottom, screenBottom))) {
    topLayer = 100, bottomLayer = 99;
    reports.outsideGrid = true;
    return;
  }
  if (above(screenTop, gridTop)) {
    topLayer = 1;
    // The cut must come before the weights, so that length outside the grid carries no flow.
    screenTop = gridTop;
    reports.aboveTop = true;
  } else {
    topLayer = layerHolding(screenTop, row, column, layers);
  }
  if (above(gridBottom, screenBottom)) {
    bottomLayer = layers;
    screenBottom = gridBottom;
    reports.belowBottom = true;
  } else {
    bottomLayer = layerHolding(screenBottom, row, column, layers);
  }
  // A screen given upside down can end in a higher layer than it starts; it then keeps its layers
  // but gets no weights.
  if (!computeWeights || bottomLayer - topLayer + 1 < 1) return;
  std::vector<double> conductivities;
  double sum = 0.0;
  for (int k = topLayer; k <= bottomLayer; ++k) {
    const layerbounds b = boundsOf(row, column, k);
    // Layers between the two ends count with their full thickness. When one layer holds both ends,
    // its length is the screen's own.
    const double top = k == topLayer ? screenTop : b.top, bottom = k == bottomLayer ? screenBottom : b.bottom;
    conductivities.push_back(mfGetCellHK(geGet3DCell(row, column, k)));
    weights.push_back((top - bottom) * conductivities.back());
    sum += weights.back();
  }
  if (std::all_of(conductivities.begin(), conductivities.end(), [](double hk) { return hk == 0.0; })) {
    // The products are all 0 here, and dividing by 1 keeps them 0 instead of giving 0/0.
    sum = 1.0;
    reports.allConductivitiesZero = true;
  } else if (sum == 0.0) {
    // A screen without length (top at its bottom) still draws its flow, by conductivity alone.
    weights = conductivities;
    // sum is still 0 at this point. For a screen with top and bottom both at 95 in a layer of
    // conductivity 4, the weight 0 becomes 4 / 4 = 1.
    for (double hk : conductivities) sum += hk;
  }
  for (double& w : weights) w /= sum;
}

// Compares exactly and includes both faces, so it is the bottom-up order that gives a shared face
// to the lower layer. Cells whose bounds cannot be had are skipped.
int mfScreenLayerAt(double z, int row, int column, int layers) {
  for (int k = layers; k >= 1; --k) {
    double top = 0.0, bottom = 0.0;
    if (geGetCellTopBottom(geGet3DCell(row, column, k), &top, &bottom) && top >= z && bottom <= z) return k;
  }
  return 0;
}
