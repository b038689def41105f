#pragma once
// A coverage of observation points for the observation conversion and its dialog: points p1, p2,
// ... with feature ids 1, 2, ..., their "Name" in the point attribute table, and measurements added
// one by one with a value (steady) or an XY series id (transient) per point.
#include <string>
#include <utility>
#include <vector>

#include "app/scatter/CoveragePoints.h"
#include "data/RefTime.h"
#include "plots/series/XYSeries.h"

inline CoveragePoints observationCoverage(const std::vector<std::pair<double, double>>& at) {
  CoveragePoints coverage;
  coverage.name = "observations";
  EAttColumn ids({ATT_ID_COLUMN, ATT_INT, ATT_EDIT_INT, 0});
  EAttColumn names({"Name", ATT_STRING, ATT_EDIT_NONE, 0});
  for (std::size_t i = 0; i < at.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    coverage.points.push_back({at[i].first, at[i].second, 0.0, id});
    ids.AppendIntValue(id);
    names.AppendStringValue("p" + std::to_string(id));
  }
  coverage.pointAttributes.AddColumn(ids);
  coverage.pointAttributes.AddColumn(names);
  return coverage;
}

inline void addSteadyMeasurement(CoveragePoints& coverage, const std::string& name, const std::vector<double>& values,
                                 const std::string& model = "NONE") {
  coverage.measurements.push_back({name, false, model});
  EAttColumn column({"Obs. " + name, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0});
  column.AppendDoubleValues(values);
  coverage.pointAttributes.AddColumn(column);
}

inline void addTransientMeasurement(CoveragePoints& coverage, const std::string& name, const std::vector<int>& series,
                                    const std::string& model = "NONE") {
  coverage.measurements.push_back({name, true, model});
  EAttColumn column({"Obs. " + name, ATT_INT, ATT_EDIT_DOUBLEXY, 1});
  column.AppendIntValues(series);
  coverage.pointAttributes.AddColumn(column);
}

// A series of (x, y) points; its x are dates when dated.
inline int observedSeries(const std::vector<std::pair<double, double>>& points, bool dated) {
  std::vector<double> x, y;
  for (const auto& [px, py] : points) x.push_back(px), y.push_back(py);
  const int id = xyNewSeries(XY_NO_LIST, x, y, "observed");
  xySetDateTimeFlag(id, dated);
  return id;
}

// Midnight of the day as a date.
inline double calendarDate(int year, int month, int day) {
  reftimerec r;
  r.year = year, r.month = month, r.day = day;
  return fnDateFromRefTime(r).days;
}
