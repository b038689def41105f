#pragma once
// The rainfall and evapotranspiration gauges of one lake: the polygons of the "Rainfall" and "ET"
// coverages that may cover the lake's box, each with its series or the one-point curve of its rate.
// The lake step samples and weighs them over the lake's area.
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
  // Collects the gauges of the coverages for the lake box (lower and upper corners).
  EWsLakeRainET(const Point3d& lower, const Point3d& upper, std::vector<const coveragerec*> coverages);
  void CollectGauges();
  void AddRainfallCurve(const fpolyrec* polygon, int seriesId) { rainfall.emplace_back(polygon, seriesId); }
  void AddETCurve(const fpolyrec* polygon, int seriesId) { et.emplace_back(polygon, seriesId); }
  void AddRainfallRate(const fpolyrec* polygon, double rate) { rainfall.emplace_back(polygon, rate); }
  void AddETRate(const fpolyrec* polygon, double rate) { et.emplace_back(polygon, rate); }

  Point3d lower, upper;
  std::vector<const coveragerec*> coverages;
  std::vector<EWsRainGauge> rainfall, et;
};

// Whether the polygon may cover part of the lake box: one box holds the other (corners compared in
// x, then y, then z), or a side of one plan rectangle crosses a side of the other.
bool fmiLakeBoxMeetsPolygon(const Point3d& lower, const Point3d& upper, const fpolyrec* polygon);
