#pragma once
// The rainfall and evapotranspiration of one lake: the polygons of the "Rainfall" and "ET" coverages
// that may cover the lake's box, each with its series or the one-point curve of its rate, weighed
// by the share of a grid of sample points over the lake that each one holds.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct fpolyrec;

struct EWsRainGauge {
  EWsRainGauge(const fpolyrec* polygon, int curveId) : polygon(polygon), curveId(curveId) {}
  // The gauge of a constant rate: its one-point curve.
  EWsRainGauge(const fpolyrec* polygon, double rate);
  const fpolyrec* polygon = nullptr;
  int curveId = -1;
  int samples = 0;
};

class EWsLakeRainET {
 public:
  // Samples the lake, collects the gauges of the coverages and counts the samples each one holds.
  EWsLakeRainET(const fpolyrec* lake, std::vector<const coveragerec*> coverages);
  // The cell centres inside or on the lake of a grid over its box, 100 cells along the shorter side
  // and as many of that size as fit along the longer one.
  void SampleGrid();
  void CollectGauges();
  // Each sample counts for one gauge of each list, the gauge of the sample before when it holds it,
  // else the first that does, else for the share of no gauge.
  void CountGaugeHits();
  // The curves weighted by their shares of the samples, the share of no gauge on the zero curve; a
  // lake that no sample falls in gets the zero curve for both.
  void MakeRainETCurves(int& rainfallCurve, int& etCurve) const;
  void AddRainfallCurve(const fpolyrec* polygon, int seriesId) { rainfall.emplace_back(polygon, seriesId); }
  void AddETCurve(const fpolyrec* polygon, int seriesId) { et.emplace_back(polygon, seriesId); }
  void AddRainfallRate(const fpolyrec* polygon, double rate) { rainfall.emplace_back(polygon, rate); }
  void AddETRate(const fpolyrec* polygon, double rate) { et.emplace_back(polygon, rate); }

  const fpolyrec* lake = nullptr;
  Point3d lower, upper;
  std::vector<const coveragerec*> coverages;
  std::vector<EWsRainGauge> rainfall, et;
  std::vector<Point3d> samples;
  int columns = 0, rows = 0;
  int ungaugedRainfall = 0, ungaugedET = 0;
};

// Whether the polygon may cover part of the lake box: one box holds the other (corners compared in
// x, then y, then z), or a side of one plan rectangle crosses a side of the other.
bool fmiLakeBoxMeetsPolygon(const Point3d& lower, const Point3d& upper, const fpolyrec* polygon);
