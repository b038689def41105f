#pragma once
// The source/sink attributes of one boundary-condition feature, read once from its coverage's
// attribute table when Map -> MODFLOW takes the feature up, then asked for each cell for a named
// value or time series at the cell's position along the feature (0 at an arc's start node, 1 at
// its end node; points and polygons ignore it).
#include <map>
#include <string>
#include <vector>

class ECovAtts;
struct gridcellrec;
struct tinrec;
struct tintrianglerec;

class EMFSSData {
 public:
  virtual ~EMFSSData();

  // Reads "Auto assign layer", keeps the feature and its attributes, then Read.
  void Load(int featureKind, int id, ECovAtts& attributes);
  virtual void Read(int featureKind, int id, ECovAtts& attributes) = 0;
  // The series id of a named " TS" attribute at the position (-1 when constant); false for a name
  // the class does not know, which leaves the id alone.
  virtual bool GetTimeSeries(const std::string& name, int& seriesId, double position);
  // The named value at the position; false for a name the class does not answer.
  virtual bool GetValue(const std::string& name, double& value, double position);
  virtual void SetHeadTable(const std::map<int, double>& heads);

  // The cell (and position) the next queries are about; the series made before are deleted.
  void SetCell(const gridcellrec* record);
  // The TIN's elevation under the current cell's centroid; outside the TIN its nearest vertex's.
  double GetTinValue(const tinrec& tin, const tintrianglerec*& cachedTriangle, bool& outside) const;
  // With "Auto assign layer" on, the elevation must lie above the cell's bottom of an active cell and
  // not above its top, unless no active cell lies above it in its column or the mode is 2.
  bool PassesElevationTest(double elevation, const std::vector<int>& ibound) const;

  int kind = -1;  // 0 points, 2 arcs, 3 polygons
  int cell = -1;  // 0-based id of the current 3D cell
  int autoAssignLayer = 0;
  int featureId = -1;
  ECovAtts* atts = nullptr;

 protected:
  // A property that an arc keeps at both ends; points and polygons hold it at the start only.
  struct EndValues {
    double value[2] = {0.0, 0.0};
    int series[2] = {-1, -1};
    const tinrec* tin = nullptr;  // used in place of the values and series when set
    const tintrianglerec* triangle = nullptr;
    int cellSeries = -2;  // the series made for the current cell; -2 not yet asked
  };
  enum PropertyOptions { READ = 1, SERIES = 2, TIN = 4, PER_END = 8 };
  // A value the class answers under the name, and with SERIES its series under the name + " TS";
  // with READ taken from the table (per end on arcs with PER_END, where the table keeps it so),
  // else left at 0 and -1.
  EndValues& Property(const std::string& name, int options);
  // An integer attribute answered as a series query ("Segment Num.", "Diversion").
  void IntAttribute(const std::string& name);
  int ReadSeries(const std::string& name) const;

  const gridcellrec* cellRecord_ = nullptr;

 private:
  // The TIN value under the cell, else the values interpolated at the position.
  double ValueAt(EndValues& ends, double position) const;
  // The series at the position: an end's own series, or one made between both ends' series or an
  // end's series and the other end's constant (the arc is then noted for the constant-end warning).
  int SeriesAt(EndValues& ends, double position);

  std::map<std::string, EndValues> values_;
  std::map<std::string, EndValues*> series_;
  std::map<std::string, int> ints_;
  std::vector<EndValues*> interpolated_;
  std::vector<int> madeSeries_;
  void DeleteMadeSeries();
};
