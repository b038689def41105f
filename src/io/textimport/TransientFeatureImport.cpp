/*
 * Imports dated values from a text file into time series attached to the points, arcs or polygons
 * of the active coverage. The constructor turns the mapped columns into roles, Run indexes the
 * coverage's features by name and place, and then each row is read, matched to a feature and
 * stored as one point in each of its series. A feature gets its series at its first matching row,
 * so features without rows are left alone. Changing series to steps and reporting most missing
 * features wait until all rows are in.
 */
#include "io/textimport/TransientFeatureImport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ImportRows.h"
#include "io/textimport/RowDateTime.h"
#include "io/textimport/TransientSeries.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "platform/MessageBoxes.h"
#include "plots/series/XYSeries.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum class Member { Point, Arc, Polygon };

constexpr const char* kDateType = "Date (MM/DD/YYYY)";
constexpr const char* kTimeType = "Time (HH:MM:SS)";
constexpr const char* kNoFeatureMessage =
    "There must be an active coverage with observations in order to import observation data.";

using Location = std::pair<double, double>;

// How each file column is read: a key or date text, a coordinate, or the slot of a time-series
// attribute among the sorted attribute names of the mapping.
enum ColumnRole : int { kIgnored = -1, kName = -2, kDate = -3, kTime = -4, kX = -5, kY = -6 };

// One object serves all rows: a mapped column overwrites its member each time, while an unmapped
// one keeps its starting value.
struct FeatureRow {
  std::string name, date, time;
  double x = 0, y = 0;
  std::vector<double> values;  // by slot
};

// Made for a single Run: the lookups, created series and missing features gather in the members
// and are never cleared.
class TransientFeatureImport {
 public:
  // Any mapped type without a role of its own counts as an attribute. Columns typed "Head", "Name"
  // and "Flow", if "Name" is the name column, give the sorted attributes Flow and Head, and so the
  // roles 1, kName and 0. Two columns of one type share a slot, where the later column's value
  // stays.
  TransientFeatureImport(Member member, const ETextImportMapping& mapping) : m_member(member), m_mapping(mapping) {
    std::set<std::string> attributes;
    for (const EImportColumn& column : mapping.m_columns)
      if (roleOf(column.m_type) == kIgnored && column.m_type != kTiNotMapped) attributes.insert(column.m_type);
    m_attributes.assign(attributes.begin(), attributes.end());
    // A second pass is needed because a slot number is final only once all attribute names are
    // collected and sorted.
    for (const EImportColumn& column : mapping.m_columns) {
      int role = roleOf(column.m_type);
      if (role == kIgnored && column.m_type != kTiNotMapped)
        role = static_cast<int>(std::lower_bound(m_attributes.begin(), m_attributes.end(), column.m_type) -
                                m_attributes.begin());
      m_roles.push_back(role);
    }
  }

  bool Run(const std::string& fileName) {
    EWaitCursor wait;
    coveragerec* coverage = feGetActiveCoverage();
    m_atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
    // A missing coverage and a mapping without usable keys end in the same message, before the
    // file is opened.
    if (!m_atts || !keysMapped()) {
      utMessage(MSG_ERROR, kNoFeatureMessage);
      return false;
    }
    buildLookups(*coverage);
    const std::string shortName = ouGetFileName(fileName);
    ImportRows rows;
    if (!rows.Open(fileName, m_mapping.m_parseOptions)) {
      ouBeep();
      utMessage(MSG_ERROR, "The file could not be opened for reading.");
      return false;
    }
    rows.ShowProgress("Importing data file \"" + shortName + "\".");
    wait.Begin();
    FeatureRow row;
    // readRow writes values by slot without resizing, so the vector needs its full length before
    // the first row.
    row.values.assign(m_attributes.size(), 0.0);
    NameRuns runs;
    std::vector<std::string> fields;
    while (rows.Next(fields)) {
      // A bad row ends the import here, so the step question and the warnings below are not
      // reached.
      if (!readRow(fields, rows.Columns(), row)) {
        rows.StopAtBadRow();
        return false;
      }
      // Starts is asked for every row, whatever the member kind, so that it sees the names in file
      // order.
      if (const std::optional<std::size_t> feature = find(row, runs.Starts(row.name))) store(*feature, row);
    }
    // Steps are made from whole series, so this has to follow the last row; without new series the
    // user is not asked.
    if (!m_created.empty() && tiAskStepFunction()) makeSteps();
    warnMissing();
    wait.End();
    rows.Close();
    feSetMapDisplayDirty();
    drRequestRedraw(0);
    m_dates.WarnUnreadable();
    return true;
  }

 private:
  // kIgnored comes back both for an unmapped column and for an attribute; the constructor tells
  // them apart by comparing with kTiNotMapped.
  int roleOf(const std::string& type) const {
    if (type == kTiNotMapped) return kIgnored;
    if (type == ATT_NAME_COLUMN) return kName;
    if (type == kDateType) return kDate;
    if (type == kTimeType) return kTime;
    if (m_member == Member::Point && type == "X") return kX;
    if (m_member == Member::Point && type == "Y") return kY;
    return kIgnored;
  }

  // Rows can find their feature: by name, or (points) by a location.
  bool keysMapped() const {
    const auto has = [this](int role) { return std::find(m_roles.begin(), m_roles.end(), role) != m_roles.end(); };
    return has(kName) || (m_member == Member::Point && has(kX) && has(kY));
  }

  void addFeatures(const coveragerec& coverage, int kind) {
    std::vector<int> ids;
    std::vector<std::string> names;
    const EAttTable& table = *m_atts->GetTable(kind);
    table.GetIntColumnValues(ATT_ID_COLUMN, ids);
    table.GetStringColumnValues(ATT_NAME_COLUMN, names);
    std::map<int, std::string> nameOf;
    // emplace keeps the first name of a repeated id, and the bound stops at the shorter of the two
    // columns.
    for (std::size_t r = 0; r < ids.size() && r < names.size(); ++r) nameOf.emplace(ids[r], names[r]);
    const auto add = [&](int id, double x, double y) {
      const auto named = nameOf.find(id);
      // A feature without a name is left out altogether, so a point needs one even to be found by
      // its location.
      if (named == nameOf.end() || named->second.empty()) return;
      // m_features and m_series grow together, so one index serves both.
      const std::size_t index = m_features.size();
      m_features.push_back({id, kind, 0, {}, x, y});
      m_series.emplace_back();
      // Points: a later point of the same name or place takes it over; arcs and polygons: the first
      // keeps its name.
      if (m_member == Member::Point) {
        m_byName[named->second] = index;
        m_byLocation[{x, y}] = index;
      } else {
        m_byName.emplace(named->second, index);
      }
    };
    if (kind == FK_POINT) {
      for (const fpointrec* p = coverage.points.head; p; p = p->next)
        if (p->info) add(p->info->id, p->x, p->y);
    } else if (kind == FK_ARC) {
      for (const farcrec* a = coverage.arcs.head; a; a = a->next) add(a->id, 0, 0);
    } else {
      for (const fpolyrec* p = coverage.polygons.head; p; p = p->next) add(p->id, 0, 0);
    }
  }

  void buildLookups(const coveragerec& coverage) {
    if (m_member == Member::Arc) {
      addFeatures(coverage, FK_ARC);
      return;
    }
    // In a polygon import the points go in first, and since the first keeps its name, a point wins
    // over a polygon of the same name.
    addFeatures(coverage, FK_POINT);
    if (m_member == Member::Polygon) addFeatures(coverage, FK_POLYGON);
  }

  // False when a field is missing or a number cannot be read.
  bool readRow(std::vector<std::string>& fields, int columns, FeatureRow& row) const {
    for (int k = 0; k < columns; ++k) {
      // A row must have a field for every column of the file, even for those that are ignored.
      if (k >= static_cast<int>(fields.size())) return false;
      // Columns beyond the mapping have no role and are passed over.
      if (k >= static_cast<int>(m_roles.size())) continue;
      const int role = m_roles[static_cast<std::size_t>(k)];
      std::string& field = fields[static_cast<std::size_t>(k)];
      switch (role) {
        case kIgnored:
          break;
        case kName:
          row.name = tiUnquoted(field);
          break;
        case kDate:
          row.date = tiUnquoted(field);
          break;
        case kTime:
          row.time = tiUnquoted(field);
          break;
        case kX:
        case kY:
          if (!ioReadDouble(field, role == kX ? row.x : row.y)) return false;
          break;
        default:
          if (!ioReadDouble(field, row.values[static_cast<std::size_t>(role)])) return false;
      }
    }
    return true;
  }

  // A point row with a name is looked up by that name alone, and its location counts only when the
  // name is empty. The location must equal the stored coordinates exactly, as the map compares
  // plain doubles. Missing locations and arcs go into sets, so each is reported once at the end,
  // while a missing polygon name is reported at the start of each run of rows.
  std::optional<std::size_t> find(const FeatureRow& row, bool newRun) {
    if (m_member == Member::Point && row.name.empty()) {
      const auto found = m_byLocation.find({row.x, row.y});
      if (found != m_byLocation.end()) return found->second;
      m_missingLocations.insert({row.x, row.y});
      return std::nullopt;
    }
    const auto found = m_byName.find(row.name);
    if (found != m_byName.end()) return found->second;
    if (m_member == Member::Arc) m_missingNames.insert(row.name);
    if (m_member == Member::Polygon && newRun)
      utMessage(MSG_WARNING,
                "The feature Object named " + row.name + " does not exist. The data will not be imported.");
    return std::nullopt;
  }

  void store(std::size_t index, const FeatureRow& row) {
    transientfeaturerec& feature = m_features[index];
    std::vector<int>& series = m_series[index];
    // The series of all attributes are made together at the feature's first row; later rows only
    // add points.
    if (!feature.seriesCreated) {
      series.assign(m_attributes.size(), -1);
      for (std::size_t slot = 0; slot < m_attributes.size(); ++slot) {
        const std::string& attribute = m_attributes[slot];
        // Zero goes to the attribute whose name lacks the last three characters, so a name of 8
        // characters leads to its first 5. The length test keeps the unsigned subtraction from
        // wrapping.
        if (attribute.size() >= 3)
          m_atts->SetDoubleValue(feature.table, feature.id, attribute.substr(0, attribute.size() - 3), 0.0);
        const int id = tiNewDateSeries(*m_atts, feature.table, feature.id, attribute, row.name);
        series[slot] = id;
        // The negative id stays in the slot, and the insert loop below skips it for every row.
        if (id < 0) continue;
        m_createdIds.insert(id);
        // The copy carries the attribute name, by which makeSteps finds the series id again.
        transientfeaturerec made = feature;
        made.name = attribute;
        m_created.push_back(made);
      }
      // Set even when some series could not be made, so creation is tried once per feature.
      feature.seriesCreated = 1;
    }
    const double when = dateOf(row);
    for (std::size_t slot = 0; slot < m_attributes.size(); ++slot)
      if (series[slot] >= 0) xyInsertPoint(series[slot], when, row.values[slot]);
  }

  // Rows of one date and time follow each other: the text is read once for the run.
  double dateOf(const FeatureRow& row) {
    // The empty optional is tested first, because the comparisons after it dereference it. Ten
    // rows with the same readable date cause one Read, ten with the same unreadable date cause
    // ten.
    if (!m_lastDate || row.date != m_lastDate->first || row.time != m_lastDate->second || m_lastUnreadable) {
      // Read returns only the value; a change in this count shows that the text was unreadable.
      const int unreadable = m_dates.Unreadable();
      m_lastValue = m_dates.Read(row.date, row.time);
      m_lastUnreadable = m_dates.Unreadable() != unreadable;  // each such row is counted
      m_lastDate = {row.date, row.time};
    }
    return m_lastValue;
  }

  void makeSteps() const {
    std::vector<double> x, y;
    for (const transientfeaturerec& made : m_created) {
      int id = -1;
      // The id is read back from the table, and a series is changed only if this import created
      // it; existing series keep their points.
      if (!m_atts->GetIntValue(made.table, made.id, made.name, id) || !m_createdIds.count(id)) continue;
      xyGetXValues(id, x);
      xyGetYValues(id, y);
      tiMakeStepFunction(x, y);
      xySetSeriesValues(id, x, y);
    }
  }

  void warnMissing() const {
    char text[400];
    for (const Location& at : m_missingLocations) {
      // A very large coordinate can take over 300 characters with %f; snprintf then cuts the text
      // to the buffer and still terminates it.
      std::snprintf(text, sizeof text,
                    "The Point at location %f %f does not exist. The data for this point will not be imported.",
                    at.first, at.second);
      utMessage(MSG_WARNING, text);
    }
    for (const std::string& name : m_missingNames)
      utMessage(MSG_WARNING, "The Arc named " + name + " does not exist. The data for this arc will not be imported.");
  }

  Member m_member;
  // Held by reference, so the mapping must outlive this object; the functions below use it only
  // within one call.
  const ETextImportMapping& m_mapping;
  ECovAtts* m_atts = nullptr;
  std::vector<std::string> m_attributes;  // the time-series attributes, in byte order
  std::vector<int> m_roles;               // by file column
  std::vector<transientfeaturerec> m_features;
  std::vector<std::vector<int>> m_series;  // per feature: the series of each attribute slot, -1 for none
  // Both lookups give indices into m_features, which stay valid as the vector grows.
  std::map<std::string, std::size_t> m_byName;
  std::map<Location, std::size_t> m_byLocation;
  std::vector<transientfeaturerec> m_created;
  std::set<int> m_createdIds;
  std::set<Location> m_missingLocations;
  std::set<std::string> m_missingNames;
  ImportRowDates m_dates;
  std::optional<std::pair<std::string, std::string>> m_lastDate;
  double m_lastValue = 0;
  bool m_lastUnreadable = false;
};

}  // namespace

// Each call builds a new importer, so no lookup or cached date passes from one import to the next.
bool daiImportTransientPointData(const std::string& fileName, const ETextImportMapping& mapping) {
  return TransientFeatureImport(Member::Point, mapping).Run(fileName);
}

bool daiImportTransientArcData(const std::string& fileName, const ETextImportMapping& mapping) {
  return TransientFeatureImport(Member::Arc, mapping).Run(fileName);
}

bool daiImportTransientPolyData(const std::string& fileName, const ETextImportMapping& mapping) {
  return TransientFeatureImport(Member::Polygon, mapping).Run(fileName);
}
