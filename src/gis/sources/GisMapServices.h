#pragma once
// What the GIS tools ask of the GIS map: feature and element selection at a click (with whether the
// button was dragged from it) and identify at a point. The GIS module installs them with its map;
// until then there is no GIS layer to act on and the calls do nothing.
#include <functional>
#include <utility>

#include "base/geom/Point3d.h"

struct gismapservices {
  std::function<void(IntPoint2d click, bool dragged)> selectFeatures;
  std::function<void(IntPoint2d click, bool dragged)> selectElements;
  std::function<void(IntPoint2d point)> identify;
};

inline gismapservices& gisMapServices() {
  static gismapservices services;
  return services;
}

inline void gisSetMapServices(gismapservices services) { gisMapServices() = std::move(services); }

inline void gisSelectFeatures(IntPoint2d click, bool dragged) {
  if (gisMapServices().selectFeatures) gisMapServices().selectFeatures(click, dragged);
}

inline void gisSelectElements(IntPoint2d click, bool dragged) {
  if (gisMapServices().selectElements) gisMapServices().selectElements(click, dragged);
}

inline void gisIdentify(IntPoint2d point) {
  if (gisMapServices().identify) gisMapServices().identify(point);
}
