#pragma once
// One XY curve of the time-series database: its points in the order they were given, with the
// flags and names its owners keep on it. Nothing sorts the points; the interpolating operations
// assume increasing x and, at a segment of zero width, take the later point's y.
#include <memory>
#include <string>
#include <vector>

class CTimeSeriesDatabase;

inline constexpr const char* XY_NO_LIST = "no list";

// Bits of CTimeSeriesCurve::flags.
enum XYSeriesFlags {
  XY_OWNER_MADE = 0x01,       // set by owners that make a curve; copied with it
  XY_STEP_CURVE = 0x04,       // each y holds from its x to the next point's x
  XY_WRITE_WITH_FILE = 0x08,  // save mark: written by the writers' mode 2
};

class CTimeSeriesCurve {
 public:
  int NumPoints() const { return static_cast<int>(xValues.size()); }

  // Copies count points; false (points unchanged) when memory runs out.
  bool ReplaceValues(int count, const double* x, const double* y);
  // Before the first point whose x is greater, so after the points of equal x.
  bool InsertValues(double x, double y);
  // An index outside the points changes nothing.
  void DeleteSinglePoint(int index);
  // Linear inside, the end values beyond them; outside is set beyond the ends and for no points.
  double GetYAtX(double x, bool* outside = nullptr) const;
  // Every y of the first run of points lying at x (a vertical jump gives all of them); else GetYAtX.
  std::vector<double> GetYValuesAtX(double x, bool* outside = nullptr) const;
  // y at each of the ascending xs; y is sized to xs (zero-filled) when the sizes differ.
  void GetYAtXs(const std::vector<double>& xs, std::vector<double>& y, bool* outside = nullptr) const;
  // A free-standing deep copy with the same id and list; fileId is not copied.
  std::unique_ptr<CTimeSeriesCurve> Duplicate() const;
  // A copy added to the database in the same list, with a new id; fileId is not copied.
  CTimeSeriesCurve* Duplicate(CTimeSeriesDatabase& database) const;

  int id = -1;
  std::string name = "Curve";
  std::vector<double> xValues;
  std::vector<double> yValues;
  bool isDateTime = false;  // x are automation dates: days since 30 December 1899
  int fileId = 0;           // the id the curve had in the file it was read from
  std::string listName = XY_NO_LIST;
  int flags = 0;
};

// The y of x on the segment from (x0, y0) to (x1, y1); y1 for a segment of zero width.
double xyLerpSegment(double x0, double y0, double x1, double y1, double x);
