#pragma once
// One object's points converted between two coordinate systems, one after another, with the
// object's progress display. A stopping run ends at the first point that cannot be converted: that
// point and every later one keep their coordinates, so an object is never half converted past a
// failure the user was told about. A run that goes on converts every point, and its result is that
// of the last point, as the objects whose parts are independent of each other want it.
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"

class ECoordinateSystem;

class PointConversionRun {
 public:
  enum OnFailure { Stop, GoOn };
  // progressText null: no progress display. total is the number of points the object will convert.
  PointConversionRun(const ECoordinateSystem& from, const ECoordinateSystem& to, const char* progressText,
                     int total, OnFailure onFailure = Stop);

  // Converts the point in place while the run goes on; false once a stopping run has failed, or
  // when this point failed in a run that goes on.
  bool Convert(double& x, double& y, double& z);
  bool Convert(Point3d& point) { return Convert(point.x, point.y, point.z); }
  bool Ok() const { return m_ok; }

 private:
  const ECoordinateSystem& m_from;
  const ECoordinateSystem& m_to;
  EProgress m_progress;
  bool m_showProgress;
  int m_total;
  int m_done = 0;
  bool m_ok = true;
  OnFailure m_onFailure;
};

// Whether the vertical datum or the vertical units differ between the two systems.
bool gnVerticalSystemDiffers(const ECoordinateSystem& from, const ECoordinateSystem& to);
