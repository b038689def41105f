#pragma once
// One object's points converted between two coordinate systems, one after another, with the
// object's progress display. The run stops at the first point that cannot be converted: that point
// and every later one keep their coordinates, so an object is never half converted past a failure
// the user was told about.
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"

class ECoordinateSystem;

class PointConversionRun {
 public:
  // progressText null: no progress display. total is the number of points the object will convert.
  PointConversionRun(const ECoordinateSystem& from, const ECoordinateSystem& to, const char* progressText,
                     int total);

  // Converts the point in place while no earlier point failed; false once the run has failed.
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
};

// Whether the vertical datum or the vertical units differ between the two systems.
bool gnVerticalSystemDiffers(const ECoordinateSystem& from, const ECoordinateSystem& to);
