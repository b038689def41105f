#pragma once
// The point filter of a 2D scatter import: every n-th point and a rectangle, with the range of the
// file's X and Y columns as the starting rectangle.
#include <string>

class EFilterOptions {
 public:
  virtual ~EFilterOptions() = default;

  // Stores the data range; the first time the area becomes that range too, with the grid spacings.
  // Returns the area-unset flag as it was.
  bool SetDataExtents(double xMin, double xMax, double yMin, double yMax);

  unsigned char m_everyNth = 0;
  unsigned char m_area = 0;
  unsigned char m_grid = 0;  // no import uses the grid filter
  int m_n = 1;
  double m_areaXMax = 0, m_areaYMax = 0, m_areaXMin = 0, m_areaYMin = 0;
  double m_dataXMax = 0, m_dataYMax = 0, m_dataXMin = 0, m_dataYMin = 0;
  int m_gridColumns = 10, m_gridRows = 10;
  double m_gridSpacingX = 0, m_gridSpacingY = 0;
  unsigned char m_limitToData = 1;
  int m_gridValueMode = 2;
  unsigned char m_areaUnset = 1;
};

// The words after the "Import every" number: "point", "nd point", "rd point" or "th point".
std::string tiNthPointSuffix(int n);
