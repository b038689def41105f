/*
 * Adds dated measurements to time series of the active coverage's observation points. The
 * rightmost key column fixes whether rows find their point by id or by name, using lookups built
 * once before the first row. A row's values are then filtered for no-data, and the first one kept
 * for a point and measurement creates the series through tiNewDateSeries. Ids go straight into the
 * coverage's attributes, so values and ids of earlier rows survive a stop at a bad row.
 */
#include "io/textimport/TransientObservationImport.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "io/textimport/FeatureAttributeText.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ImportRows.h"
#include "io/textimport/RowDateTime.h"
#include "io/textimport/TransientSeries.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/FlowObservationFiles.h"
#include "plots/series/XYSeries.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The gap between 1.0 and the next larger double; it scales the no-data comparison to the size of
// the numbers compared.
constexpr double kDoubleEpsilon = 2.220446049250313e-16;
// Also shown when a coverage exists but neither key column is mapped.
constexpr const char* kNoPointMessage =
    "There must be an active coverage with observations in order to import observation data.";

// A point that rows can reach, with the series this import made for it, by measurement.
struct ObsPoint {
  // typed and series remember what this import has already done for the point, so its type and its
  // series are set up once rather than at each row.
  int id = -1;
  bool typed = false;
  // Holds -1 for a measurement the point has no attribute for, which keeps the failed creation
  // from being repeated at every row.
  std::map<std::string, int> series;
};

// What a row sets; the name, id, date and time carry over to the next row until a column sets them.
struct ObsRowState {
  std::string name, date, time;
  int id = 0;
  std::vector<std::pair<std::string, double>> values;  // by measurement, in column order
};

bool readRow(const std::vector<std::string>& fields, int columns, const ETextImportMapping& mapping,
             ObsRowState& row) {
  // Only the values are emptied; keeping them would insert the previous row's measurements again.
  row.values.clear();
  for (int k = 0; k < columns; ++k) {
    // Every counted column needs a field, also one that is not mapped.
    if (k >= static_cast<int>(fields.size())) return false;
    if (k >= static_cast<int>(mapping.m_columns.size())) continue;
    const std::string& type = mapping.m_columns[static_cast<std::size_t>(k)].m_type;
    std::string field = fields[static_cast<std::size_t>(k)];
    if (type == kTiNotMapped) continue;
    if (type == "Point ID") {
      if (!ioReadInt(field, row.id)) return false;
    } else if (type == "Point Name") {
      row.name = tiUnquoted(field);
    } else if (type == "Date") {
      row.date = tiUnquoted(field);
    } else if (type == "Time") {
      row.time = tiUnquoted(field);
    } else {
      // Any other type is taken as a measurement and later as the attribute's name, so a new
      // measurement needs no change here. A field that is not a number fails the whole row.
      double value = 0;
      if (!ioReadDouble(field, value)) return false;
      row.values.emplace_back(type, value);
    }
  }
  return true;
}

// The points by id and by "Name" (the last of a name wins; a point without a row is found by id).
void buildLookups(const coveragerec& coverage, const ECovAtts& atts, std::map<int, ObsPoint>& byId,
                  std::map<std::string, int>& byName) {
  std::vector<int> ids;
  std::vector<std::string> names;
  const EAttTable& table = *atts.GetTable(FK_POINT);
  table.GetIntColumnValues(ATT_ID_COLUMN, ids);
  table.GetStringColumnValues(ATT_NAME_COLUMN, names);
  std::map<int, std::string> nameOf;
  // The two columns run in parallel by row. When an id has several rows, emplace keeps the name of
  // the first.
  for (std::size_t r = 0; r < ids.size() && r < names.size(); ++r) nameOf.emplace(ids[r], names[r]);
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    if (!p->info) continue;
    byId[p->info->id].id = p->info->id;
    // Filled together with byId, so an id found by name has its entry there.
    if (const auto found = nameOf.find(p->info->id); found != nameOf.end()) byName[found->second] = p->info->id;
  }
}

}  // namespace

bool daiImportTransientObsData(const std::string& fileName, const ETextImportMapping& mapping) {
  EWaitCursor wait;
  coveragerec* coverage = feGetActiveCoverage();
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  // The rightmost of the two key columns decides how rows find their point; without one no row
  // could be given to any point.
  int key = -1;
  // Kept apart from the key because the warning about an unknown point needs a name even when rows
  // are matched by id.
  bool nameMapped = false;
  const std::vector<std::string> types = tiMappedTypes(mapping);
  for (int k = 0; k < static_cast<int>(types.size()); ++k) {
    if (types[static_cast<std::size_t>(k)] == "Point ID" || types[static_cast<std::size_t>(k)] == "Point Name")
      key = k;
    nameMapped = nameMapped || types[static_cast<std::size_t>(k)] == "Point Name";
  }
  if (!atts || key < 0) {
    utMessage(MSG_ERROR, kNoPointMessage);
    return false;
  }
  // With "Point ID" in column 1 and "Point Name" in column 2, key is 1 and rows are matched by
  // name alone.
  const bool byNameKey = types[static_cast<std::size_t>(key)] == "Point Name";
  const std::string shortName = ouGetFileName(fileName);
  ImportRows rows;
  if (!rows.Open(fileName, mapping.m_parseOptions)) {
    utMessage(MSG_ERROR, "Cannot open file " + shortName + ", check permissions");
    return false;
  }
  rows.ShowProgress("Reading Transient Observation Point File (" + shortName + ")");
  wait.Begin();
  std::map<int, ObsPoint> byId;
  std::map<std::string, int> byName;
  buildLookups(*coverage, *atts, byId, byName);
  const ETextImportOptions& options = mapping.m_parseOptions;
  const double noData = options.m_noDataValue;

  ImportRowDates dates;
  // Declared outside the loop because its name, id, date and time must outlive a row.
  ObsRowState row;
  NameRuns runs;
  std::vector<std::string> fields;
  while (rows.Next(fields)) {
    if (!readRow(fields, rows.Columns(), mapping, row)) {
      rows.StopAtBadRow();
      return false;
    }
    // Asked for each row that was read, including those that find their point, so that the run
    // tracking misses no change of name.
    const bool newRun = runs.Starts(row.name);
    ObsPoint* point = nullptr;
    if (byNameKey) {
      if (const auto found = byName.find(row.name); found != byName.end()) point = &byId[found->second];
    } else if (const auto found = byId.find(row.id); found != byId.end()) {
      point = &found->second;
    }
    if (!point) {
      // Warns at the start of a run of rows with the same name, not at each row; without a name
      // column such rows are dropped without a message.
      if (nameMapped && newRun)
        utMessage(MSG_WARNING, "The observation point " + row.name + " does not " +
                                   "exist in the current coverage. Data associated " +
                                   "with this point will not be imported.");
      continue;
    }
    // Stays empty until a value is really inserted, so the date is read at most once per row, and
    // not at all for a row holding only no-data.
    std::optional<double> when;
    for (const auto& [measurement, value] : row.values) {
      // The tolerance is relative. For a no-data value of -999 it is about 4.4e-13, so -999 is
      // skipped and -998.9 is kept; for a no-data value of 0 only 0 itself matches.
      if (options.m_useNoData && std::fabs(value - noData) <= std::fabs((noData + value) * kDoubleEpsilon)) continue;
      // Placed after the no-data test, so a point with nothing but no-data keeps its former type.
      if (!point->typed) {
        daSetCovAttStringById(*atts, FK_POINT, point->id, "Type", "obs. pt");
        point->typed = true;
      }
      // One series per point and measurement, made at its first value that is not no-data.
      auto made = point->series.find(measurement);
      if (made == point->series.end()) {
        const std::string name = row.name + "_" + measurement;
        made = point->series.emplace(measurement, tiNewDateSeries(*atts, FK_POINT, point->id, measurement, name)).first;
      }
      if (made->second < 0) continue;  // the point has no attribute of that name
      if (!when) when = dates.Read(row.date, row.time);
      xyInsertPoint(made->second, *when, value);
    }
  }
  wait.End();
  rows.Close();
  feSetMapDisplayDirty();
  obDeleteFlowObsFiles();
  drRequestRedraw(0);
  // Comes last, when the wait cursor has ended and the file is closed.
  dates.WarnUnreadable();
  return true;
}
