#pragma once
// How the GIS layers make feature points of a map coverage: the map installs its maker at start-up,
// since the coverages lie above the GIS module. Until then no point can be made and the call gives null.
#include <functional>
#include <utility>

#include "base/geom/Point3d.h"

class coveragerec;
struct fpointrec;

// A feature point of the kind ('p' a free point) at the position, owned by the coverage; null when none.
using gisfeaturepointmaker = std::function<fpointrec*(coveragerec* coverage, unsigned char kind, const Point3d& at)>;

inline gisfeaturepointmaker& gisFeaturePointMaker() {
  static gisfeaturepointmaker maker;
  return maker;
}

inline void gisSetFeaturePointMaker(gisfeaturepointmaker maker) { gisFeaturePointMaker() = std::move(maker); }

inline fpointrec* gisNewFeaturePoint(coveragerec* coverage, unsigned char kind, const Point3d& at) {
  return gisFeaturePointMaker() ? gisFeaturePointMaker()(coverage, kind, at) : nullptr;
}
