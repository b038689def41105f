/*
 * Feeds single points through csConvertPoint and keeps the outcome and progress count between
 * calls.
 */
#include "app/transform/PointConversionRun.h"

#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordinateSystem.h"

PointConversionRun::PointConversionRun(const ECoordinateSystem& from, const ECoordinateSystem& to,
                                       const char* progressText, int total, OnFailure onFailure)
    : m_from(from), m_to(to), m_showProgress(progressText != nullptr), m_total(total), m_onFailure(onFailure) {
  if (m_showProgress) m_progress.Begin(progressText, 0.01);
}

bool PointConversionRun::Convert(double& x, double& y, double& z) {
  // A run that goes on passes this test even after a failure, and the next point then replaces
  // m_ok.
  if (!m_ok && m_onFailure == Stop) return false;
  Point3d point{x, y, z};
  m_ok = csConvertPoint(point, m_from, m_to);
  x = point.x;
  y = point.y;
  z = point.z;
  // Dividing by one more than the total keeps the bar short of full: with 4 points it runs from
  // 0.2 to 0.8.
  if (m_showProgress && m_total > 0) m_progress.Update(static_cast<double>(++m_done) / (m_total + 1));
  return m_ok;
}

bool gnVerticalSystemDiffers(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  return from.vertDatum != to.vertDatum || from.vertUnits != to.vertUnits;
}
