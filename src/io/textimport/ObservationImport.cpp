/*
 * Reads each row of a mapped table into a new point of the active coverage, then keeps, renames or
 * deletes that point. The point is made before its row is read, because attributes are stored
 * under the point's id while the coordinates wait in an ObsRow. ObservationRowReader takes the
 * columns in file order and keeps a measurement's std. dev, interval and confidence in step,
 * whichever comes first. The location and name keys are gathered once before the loop and grow
 * with each kept point, so duplicates inside the file are found too.
 */
#include "io/textimport/ObservationImport.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "io/textimport/FeatureAttributeText.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ImportPointKeys.h"
#include "io/textimport/ImportRows.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "models/observations/CalibrationTargets.h"
#include "models/observations/FlowObservationFiles.h"
#include "wingui/os/NumberHelpers.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr const char* kTypeColumn = "Type";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The row being read into its point: the location, the no-data mark and which target columns of the
// row came before the one being read.
struct ObsRow {
  Point3d at;
  bool noData = false;
  // These flags stand for columns read so far in this row, so each row needs a fresh ObsRow; a
  // confidence flag left over from the row before would make confidenceOf skip its default of 95.
  bool confidence = false, stdDev = false, interval = false;
};

class ObservationRowReader {
 public:
  ObservationRowReader(ECovAtts& atts, const ETextImportMapping& mapping) : m_atts(atts), m_mapping(mapping) {
    for (int i = 0; i < atts.GetNumObservationTypes(); ++i) {
      std::string name;
      atts.GetObsMeasureName(i, name);
      // Empty names are left out: an empty string is found in any text, so measurementIn would
      // take it for a match of whatever column it was asked about.
      if (!name.empty()) m_measurements.push_back(name);
    }
  }

  // False when a field is missing, a number cannot be read or the point's row lacks a column.
  bool Read(const std::vector<std::string>& fields, int columns, int id, ObsRow& row) {
    for (int k = 0; k < columns; ++k) {
      // A row must have a field for each column of the file, mapped or not; columns beyond the
      // mapping are then passed over. With 5 file columns and 4 mapped, a row of 4 fields fails.
      if (k >= static_cast<int>(fields.size())) return false;
      if (k >= static_cast<int>(m_mapping.m_columns.size())) continue;
      if (!readColumn(m_mapping.m_columns[static_cast<std::size_t>(k)].m_type, fields[static_cast<std::size_t>(k)],
                      id, row))
        return false;
    }
    return true;
  }

 private:
  bool readColumn(const std::string& type, std::string field, int id, ObsRow& row) {
    if (type == kTiNotMapped) return true;
    if (type == ATT_NAME_COLUMN) {
      daSetCovAttStringById(m_atts, FK_POINT, id, ATT_NAME_COLUMN, tiUnquoted(field));
      return true;
    }
    if (type == "X" || type == "Y" || type == "Z")
      return ioReadDouble(field, type == "X" ? row.at.x : type == "Y" ? row.at.y : row.at.z);
    if (type == "Layer") {
      int layer = 0;
      return ioReadInt(field, layer) && m_atts.SetIntValue(FK_POINT, id, type, layer);
    }
    const std::string* measurement = measurementIn(type);
    double value = 0;
    if (contains(type, "conf(%)")) {
      if (!ioReadDouble(field, value)) return false;
      // A fraction becomes a percentage: 0.95 gives 95, while 90 stays 90. A value of 1 is not
      // below 1 and so means 1 percent.
      if (value < 1) value *= 100;
      const int percent = static_cast<int>(ouRoundDouble(value));
      if (!m_atts.SetIntValue(FK_POINT, id, type, percent)) return false;
      row.confidence = true;
      if (measurement) afterConfidence(*measurement, id, percent, row);
    } else if (contains(type, "std. dev")) {
      if (!ioReadDouble(field, value) || !m_atts.SetDoubleValue(FK_POINT, id, type, value)) return false;
      row.stdDev = true;
      // With no confidence column before this one, the interval is worked out at 95 percent;
      // afterConfidence works it out again if the confidence follows later in the row.
      if (measurement) set(*measurement, " interval", id, intervalOf(confidenceOf(*measurement, id, row), value));
    } else if (contains(type, "interval")) {
      if (!ioReadDouble(field, value) || !m_atts.SetDoubleValue(FK_POINT, id, type, value)) return false;
      row.interval = true;
      if (measurement) set(*measurement, " std. dev", id, stdDevOf(confidenceOf(*measurement, id, row), value));
    } else if (type == "Obs. Head") {
      if (!ioReadDouble(field, value) || !m_atts.SetDoubleValue(FK_POINT, id, type, value)) return false;
      const ETextImportOptions& options = m_mapping.m_parseOptions;
      const double noData = options.m_noDataValue;
      // The tolerance scales with the two values; with a no-data value of 0 just 0 itself matches.
      // The head is stored either way, and the mark lets the importer set the type to CONMOD_NONE
      // once the row is read.
      if (options.m_useNoData && std::fabs(value - noData) <= std::fabs((value + noData) * kDoubleEpsilon))
        row.noData = true;
      else
        daSetCovAttStringById(m_atts, FK_POINT, id, kTypeColumn, "obs. pt");
    }
    return true;
  }

  // The measurement whose target column this is; else the first of the coverage whose name the
  // column's name holds. The exact match comes first so that "Trans. Head" columns are not taken
  // for those of "Head".
  const std::string* measurementIn(const std::string& type) const {
    for (const std::string& m : m_measurements)
      for (const char* companion : {" interval", " conf(%)", " std. dev"})
        if (type == column(m, companion)) return &m;
    for (const std::string& m : m_measurements)
      if (contains(type, m.c_str())) return &m;
    return nullptr;
  }

  // The row's confidence when it came before, else 95, which the point takes.
  int confidenceOf(const std::string& m, int id, const ObsRow& row) {
    int percent = 95;
    if (row.confidence)
      m_atts.GetIntValue(FK_POINT, id, column(m, " conf(%)"), percent);
    else
      m_atts.SetIntValue(FK_POINT, id, column(m, " conf(%)"), percent);
    return percent;
  }

  void afterConfidence(const std::string& m, int id, int percent, const ObsRow& row) {
    double value = 0;
    // An interval read from the row goes before a std. dev: it stays as it is and the std. dev is
    // worked out from it. With neither read yet there is nothing to derive, and a later column
    // does it through confidenceOf.
    if (row.interval) {
      m_atts.GetDoubleValue(FK_POINT, id, column(m, " interval"), value);
      set(m, " std. dev", id, stdDevOf(percent, value));
    } else if (row.stdDev) {
      m_atts.GetDoubleValue(FK_POINT, id, column(m, " std. dev"), value);
      set(m, " interval", id, intervalOf(percent, value));
    }
  }

  static double intervalOf(int percent, double stdDev) {
    // A percentage or std. dev of zero or less gives 0 and never reaches the conversion.
    return percent > 0 && stdDev > 0 ? TargetIntervalFromStdDev(percent, stdDev) : 0.0;
  }
  static double stdDevOf(int percent, double interval) {
    return percent > 0 && interval > 0 ? TargetStdDevFromInterval(percent, interval) : 0.0;
  }
  static std::string column(const std::string& m, const char* companion) { return "Obs. " + m + companion; }
  void set(const std::string& m, const char* companion, int id, double value) {
    m_atts.SetDoubleValue(FK_POINT, id, column(m, companion), value);
  }

  ECovAtts& m_atts;
  const ETextImportMapping& m_mapping;
  std::vector<std::string> m_measurements;
};

std::string duplicateText(const std::string& name, const Point3d& at) {
  char where[160];
  std::snprintf(where, sizeof where, "x = %1.2f, y = %1.2f, z = %1.2f", at.x, at.y, at.z);
  return "The observation point '" + name + "' being imported to " + "location " + where + " is a duplicate point. " +
         "It will be ignored.";
}

void redraw() {
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}

}  // namespace

bool daiImportObservationData(const std::string& fileName, const ETextImportMapping& mapping) {
  ImportRows rows;
  if (!rows.Open(fileName, mapping.m_parseOptions)) {
    utMessage(MSG_ERROR, "Cannot open file " + fileName + ", check permissions");
    return false;
  }
  rows.ShowProgress("Importing observation file (" + fileName + ")");
  EWaitCursor wait;
  wait.Begin();
  coveragerec* coverage = feGetActiveCoverage();
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) {
    utMessage(MSG_ERROR, "There must be an active coverage with observations in order to import observation data.");
    return false;
  }
  // Taken before the first new point is made, so that a new point is not compared with itself.
  ImportPointKeys keys = tiCollectPointKeys(*coverage, *atts->GetTable(FK_POINT));
  ObservationRowReader reader(*atts, mapping);
  std::vector<std::string> fields;
  bool made = false;
  while (rows.Next(fields)) {
    fpointrec* point = nullptr;
    feNewFeaturePoint(coverage, &point, 'p', nullptr);
    if (!point || !point->info) {  // out of memory, already reported
      rows.Close();
      if (made) redraw();
      return false;
    }
    const int id = point->info->id;
    ObsRow row;
    if (!reader.Read(fields, rows.Columns(), id, row)) {
      // The half-read row leaves no point behind; the points of earlier rows stay.
      feDeleteFeaturePoint(&coverage->points, point, 'p', nullptr);
      rows.StopAtBadRow();
      if (made) redraw();
      return false;
    }
    point->x = row.at.x, point->y = row.at.y, point->z = row.at.z;
    if (row.noData) daSetCovAttStringById(*atts, FK_POINT, id, kTypeColumn, CONMOD_NONE);
    std::string name;
    // Read back from the attribute table, so that a file without a name column is tested with the
    // name the table holds for the point.
    atts->GetStringValue(FK_POINT, id, ATT_NAME_COLUMN, name);
    // The location is tested before the name: a point dropped here adds no keys and uses up no new
    // name.
    if (keys.locations.find(row.at)) {
      utMessage(MSG_WARNING, duplicateText(name, row.at));
      feDeleteFeaturePoint(&coverage->points, point, 'p', nullptr);
      continue;
    }
    if (keys.names.count(name)) {
      utMessage(MSG_WARNING, "The observation point '" + name + "' is a duplicate name. A new name will be assigned");
      name = tiSuffixedName(keys.names, name);
      daSetCovAttStringById(*atts, FK_POINT, id, ATT_NAME_COLUMN, name);
    }
    keys.locations.insert(row.at);
    // The key is the name after any renaming, so later rows are tested against the name the point
    // really has.
    keys.names.insert(name);
    // Stays false while no point has been kept, so a stop at a bad row redraws just when the map
    // has changed.
    made = true;
  }
  wait.End();
  rows.Close();
  feSetMapDisplayDirty();
  obDeleteFlowObsFiles();
  drRequestRedraw(0);
  return true;
}
