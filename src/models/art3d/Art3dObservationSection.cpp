/*
 * Writes the weights of all points first and then one block of observed values per point. For each
 * block, pointRows matches the coverage's measurements to the species and collects their values in
 * a map from time to row. Because the map is sorted, series of different species merge at equal
 * times and the rows come out in ascending time.
 */
#include "models/art3d/Art3dObservationSection.h"

#include <map>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/art3d/Art3dSimulation.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr double kNotObserved = -999.0;

const char* const kUnweighted =
    "ART3D requires that all Datasets in the solution be mapped to a "
    "measurement to run ART3D with observed values.  The weighted value for "
    "each measurement not yet created and assigned has been defaulted to 0.0"
    " in the .art file.";

using TimeRows = std::map<double, std::vector<double>>;  // time -> one value per species

// An existing row is returned unchanged, so a second species adds its value beside the first. With
// A observed at 10 and 20 and B at 20, the row for 10 is (a, -999.0) and the row for 20 is (a, b).
// Only exactly equal times share a row.
std::vector<double>& rowAt(TimeRows& rows, double t, std::size_t n) {
  return rows.try_emplace(t, std::vector<double>(n, kNotObserved)).first->second;
}

// The series' times: its x values, or for dates the time since the reference date.
void addSeries(TimeRows& rows, int series, std::size_t species, std::size_t n, const EArt3dOutputControl& oc) {
  const bool dates = xyGetDateTimeFlag(series);
  bool outside = false;
  for (int j = 0; j < xyGetNumPoints(series); ++j) {
    double t = xyGetXValue(series, j);
    // t is both the input and the result here; the EDate holds its own copy of the old value.
    if (dates) fnTimeBetweenDates(oc.refDate, EDate{t, true}, t, gnGetCurrentUnits(nullptr));
    // Late points are still written. The flag holds the warning back until the loop ends, so a
    // series gives at most one.
    outside = outside || t > oc.totalTime;
    rowAt(rows, t, n)[species] = xyGetYValue(series, j);
  }
  if (outside) utMessage(MSG_WARNING, "One of your observation points has a timestep outside of the defined simulation time.");
}

// The rows of one point: each "ART3D" measurement named like the next species not yet matched.
TimeRows pointRows(const ECovAtts& atts, int pointId, const artSimulationRecord& s, const EArt3dOutputControl& oc) {
  TimeRows rows;
  const std::size_t n = s.species.size();
  // next moves on only after a match, so measurements have to follow the species order. With
  // species A, B and measurements B, A, the B is passed over while A is awaited, and B's column
  // stays at -999.0.
  std::size_t next = 0;
  for (int k = 0; k < atts.GetNumObservationTypes() && next < n; ++k) {
    std::string name, model, column;
    if (!atts.GetObsMeasureName(k, name) || !atts.GetObsMeasureModel(k, model)) continue;
    if (model != "ART3D" || name != s.species[next].name) continue;
    atts.GetObsValueColumnName(k, column);
    bool series = false;
    atts.IsObsMeasureSeries(k, series);
    if (series) {
      int id = -1;
      // For a series the point's attribute holds the id of an XY series, not an observed value. If
      // it cannot be read no rows are added, yet the species still counts as matched.
      if (atts.GetIntValue(FK_POINT, pointId, column, id)) addSeries(rows, id, next, n, oc);
    } else {
      double value = kNotObserved;
      atts.GetDoubleValue(FK_POINT, pointId, column, value);
      // A single value has no time of its own and goes into the row of the total simulation time.
      rowAt(rows, oc.totalTime, n)[next] = value;
    }
    ++next;
  }
  return rows;
}

}  // namespace

void artWriteObservationSection(std::FILE* f, const coveragerec& coverage, const artSimulationRecord& s) {
  const ECovAtts* atts = fcGetCoverageAtts(&coverage);
  if (!atts) return;
  // Without output control the struct's defaults stand in, so the total time is then 1000.
  const EArt3dOutputControl oc = s.outputControl ? *s.outputControl : EArt3dOutputControl{};
  const int m = atts->GetNumObservationTypes();
  const int n = static_cast<int>(s.species.size());
  std::fprintf(f, "NOBS %d \n", static_cast<int>(coverage.points.count));
  std::fprintf(f, "WEIGHT\n");
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    const int id = p->info ? p->info->id : 0;
    for (int k = 0; k < m; ++k) {
      std::string column;
      atts->GetObsStdDevColumnName(k, column);
      double sd = 0.0;
      atts->GetDoubleValue(FK_POINT, id, column, sd);
      std::fprintf(f, "%f ", 1.0 / (sd * sd));
    }
    if (m < n) {
      utMessage(MSG_WARNING, kUnweighted);
      // Pads the line to one weight per species: with 1 measurement and 3 species, one computed
      // weight is followed by two zeros.
      for (int k = m; k < n; ++k) std::fprintf(f, "0.0 ");
    }
    std::fprintf(f, "\n");
  }
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    const int id = p->info ? p->info->id : 0;
    std::string name;
    atts->GetStringValue(FK_POINT, id, "Name", name);
    std::fprintf(f, "OBS %d \"%s\" %f %f %f ", id, name.c_str(), p->x, p->y, p->z);
    // The rows are gathered before anything of them is written, because their number ends the OBS
    // line ahead of them.
    const TimeRows rows = pointRows(*atts, id, s, oc);
    std::fprintf(f, "%d \n", static_cast<int>(rows.size()));
    for (const auto& [t, values] : rows) {
      std::fprintf(f, "%f ", t);
      for (double v : values) std::fprintf(f, "%f ", v);
      std::fprintf(f, "\n");
    }
  }
}
