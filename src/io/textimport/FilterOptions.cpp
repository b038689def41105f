/*
 * Keeps the data range of the point filter up to date, while the filter area follows it only on
 * the first call.
 */
#include "io/textimport/FilterOptions.h"

bool EFilterOptions::SetDataExtents(double xMin, double xMax, double yMin, double yMax) {
  const bool wasUnset = m_areaUnset != 0;
  m_dataXMin = xMin;
  m_dataXMax = xMax;
  m_dataYMin = yMin;
  m_dataYMax = yMax;
  if (wasUnset) {
    m_areaUnset = 0;
    m_areaXMin = xMin;
    m_areaXMax = xMax;
    m_areaYMin = yMin;
    m_areaYMax = yMax;
    // Ten columns over an x range of 0 to 50 give a spacing of 5.
    m_gridSpacingX = (xMax - xMin) / m_gridColumns;
    m_gridSpacingY = (yMax - yMin) / m_gridRows;
  }
  return wasUnset;
}

std::string tiNthPointSuffix(int n) {
  if (n == 1) return "point";
  if (n == 2) return "nd point";
  if (n == 3) return "rd point";
  return "th point";
}
