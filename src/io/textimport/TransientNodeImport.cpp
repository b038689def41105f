/*
 * Turns dated text rows into time series of the active coverage's nodes. The node table is fetched
 * into a local copy, makeSeries edits that copy when a row first reaches a node, and finish stores
 * it, so every exit after reading has begun must pass through finish or the new series ids are
 * lost. The curves themselves are created directly in the global series database. A row passes
 * readRow, the location lookup and the date reader before its values are inserted, and the
 * step-function question waits for the last row.
 */
#include "io/textimport/TransientNodeImport.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "data/attributes/AttTable.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ImportRows.h"
#include "io/textimport/RowDateTime.h"
#include "io/textimport/TransientSeries.h"
#include "io/textimport/TextFileScan.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/FeatureRecords.h"
#include "platform/MessageBoxes.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A file no larger than this gets no progress display, and its rows skip the file position query.
constexpr long kProgressFileSize = 30000;
// Compared letter for letter with the mapping's column types; a type that matches nothing is
// passed over silently.
constexpr const char* kTransientNodeImportDateType = "Date (MM/DD/YYYY)";
constexpr const char* kTransientNodeImportTimeType = "Time (HH:MM:SS)";
// Each entry must end in " TS", because makeSeries cuts three characters to get the constant
// attribute, and readRow tests exactly the entries 0 and 1.
const std::vector<std::string> kSeriesTypes = {"Head-Stage TS", "Bot. elev. TS"};

using Location = std::pair<double, double>;

// The curves belong to the global series database and are only pointed to here. seriesMade is kept
// apart from the map so that a node that got no curve is not tried again.
struct NodeEntry {
  int id = -1;
  bool seriesMade = false;
  std::map<std::string, std::vector<CTimeSeriesCurve*>> series;  // by type
};

// Made anew for each row, so nothing carries over from the row before.
struct NodeRow {
  std::string date, time;
  double x = 0, y = 0;
  std::map<std::string, double> values;  // by type
};

// Works on a copy, so the split field stays as it was whatever the token reader does with its
// argument.
bool readReal(std::string field, double& value) { return ioReadDouble(field, value); }

// False when a column lacks its field or a number cannot be read.
bool readRow(const std::vector<std::string>& fields, int columns, const ETextImportMapping& mapping, NodeRow& row) {
  // A short row is refused even when the missing column is not mapped; extra fields are ignored.
  if (static_cast<int>(fields.size()) < columns) return false;
  for (int k = 0; k < columns && k < static_cast<int>(mapping.m_columns.size()); ++k) {
    const std::string& type = mapping.m_columns[static_cast<std::size_t>(k)].m_type;
    const std::string& field = fields[static_cast<std::size_t>(k)];
    if (type == kTransientNodeImportDateType) {
      row.date = tiUnquoted(field);
    } else if (type == kTransientNodeImportTimeType) {
      row.time = tiUnquoted(field);
    } else if (type == "X" || type == "Y") {
      if (!readReal(field, type == "X" ? row.x : row.y)) return false;
    } else if (type == kSeriesTypes[0] || type == kSeriesTypes[1]) {
      // With two columns of the same type, the one further right overwrites the other's value.
      if (!readReal(field, row.values[type])) return false;
    }
  }
  return true;
}

// The nodes of the coverage that have attribute rows, by their exact location.
std::map<Location, NodeEntry> nodeLookup(const coveragerec& coverage, const EAttTable& table) {
  std::set<int> withRows;
  for (int row = 0; row < table.GetNumRows(); ++row) {
    int id = 0;
    if (table.GetIntValueByName(row, ATT_ID_COLUMN, id)) withRows.insert(id);
  }
  std::map<Location, NodeEntry> lookup;
  for (const fpointrec* node = coverage.nodes.head; node; node = node->next) {
    // Nodes without an attribute row are left out because there would be nowhere to write a series
    // id; their rows are reported like those of an unknown location.
    if (node->type != 'n' || !node->info || !withRows.count(node->info->id)) continue;
    // Of several nodes at one location, the last in the list is the one that rows reach.
    lookup[{node->x, node->y}].id = node->info->id;
  }
  return lookup;
}

// The node's first visit: one new series per attribute row of the node for each mapped kind, their
// ids written into the rows.
void makeSeries(NodeEntry& node, const std::set<std::string>& kinds, EAttTable& table,
                std::vector<CTimeSeriesCurve*>& made) {
  // A node may own several attribute rows, and each gets its own curve per kind: two rows and two
  // mapped kinds make four curves.
  std::vector<int> rows;
  for (int row = 0; row < table.GetNumRows(); ++row) {
    int id = 0;
    if (table.GetIntValueByName(row, ATT_ID_COLUMN, id) && id == node.id) rows.push_back(row);
  }
  for (const std::string& type : kinds) {
    // "Head-Stage TS" becomes "Head-Stage".
    const std::string baseName = type.substr(0, type.size() - 3);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int row = rows[r];
      // The constant is first written as a real number and, if the table refuses that, as an
      // integer.
      if (!table.SetDoubleValueByName(row, baseName, 0.0)) table.SetIntValueByName(row, baseName, 0);
      CTimeSeriesCurve* curve = xyGlobalDatabase().AddCurve(XY_NO_LIST, 0, nullptr, nullptr);
      if (!curve) continue;
      // The curves of a node with two rows are named "0" and "1"; a single one has an empty name.
      curve->name = rows.size() > 1 ? std::to_string(r) : std::string();
      curve->isDateTime = true;
      table.SetIntValueByName(row, type, curve->id);
      node.series[type].push_back(curve);
      made.push_back(curve);
    }
  }
  // Set even when no kind is mapped, so the node's later rows do not search the table again.
  node.seriesMade = true;
}

// The length limit matters: %f can write more than 300 characters for a huge coordinate, and
// snprintf then cuts the text to fit.
std::string locationText(const Location& at) {
  char text[200];
  std::snprintf(text, sizeof text,
                "The Node at location %f %f does not exist. The data for this node will not be imported.", at.first,
                at.second);
  return text;
}

// A pattern with one placeholder simply ignores b.
std::string lineText(const char* pattern, int a, int b = 0) {
  char text[200];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// Until the table is stored here, the coverage still holds the old ids although the new curves
// already exist.
void finish(ECovAtts& atts, const EAttTable& table) {
  atts.SetNodeTable(table);
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}

}  // namespace

bool daImportTransientNodeData(const std::string& fileName, const ETextImportMapping& mapping) {
  coveragerec* coverage = feGetActiveCoverage();
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) {
    utMessage(MSG_WARNING, "There is no active coverage to import the node data into.");
    return false;
  }
  EAttTable table;
  atts->GetNodeTable(table);
  std::map<Location, NodeEntry> nodes = nodeLookup(*coverage, table);

  // Closes the file on every return; a null file is not passed to fclose.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
  if (!file) {
    ouBeep();
    utMessage(MSG_ERROR, "The file could not be opened for reading.");
    return false;
  }
  const long size = daGetFileSize(file.get());
  EProgress progress;
  if (size > kProgressFileSize) progress.Begin(("Importing data file \"" + ouGetFileName(fileName) + "\".").c_str(), 0.01);
  EWaitCursor wait;
  wait.Begin();

  // As a set it holds a kind once however many columns carry it, so duplicate columns share one
  // series, and kinds that are not mapped get none.
  std::set<std::string> kinds;
  for (const EImportColumn& column : mapping.m_columns)
    for (const std::string& type : kSeriesTypes)
      if (column.m_type == type) kinds.insert(type);
  const ETextImportOptions& options = mapping.m_parseOptions;
  const int columns = tiCountColumns(file.get(), options);
  int skip = 0;
  const int dataLines = tiGetDataLines(options, skip);
  std::string line;
  for (int i = 0; i < skip && tiReadLine(file.get(), line); ++i) {
  }
  // Gathered during reading and reported after the loop, so the user is not interrupted row by
  // row.
  std::set<Location> missing;
  std::vector<CTimeSeriesCurve*> made;
  // Read in the user's date order, as the other transient imports read theirs.
  ImportRowDates dates;
  // n counts blank lines but not the skipped ones, so the line number in the error message is
  // relative to the first data line.
  for (int n = 1; n <= dataLines; ++n) {
    if (!tiReadLine(file.get(), line)) {
      // The rows read so far are kept: their series are named by the table written back.
      finish(*atts, table);
      utMessage(MSG_WARNING, lineText("The file ended after %d of its %d data lines.", n - 1, dataLines));
      return false;
    }
    if (size > kProgressFileSize) {
      double fraction = 0;
      daGetFileFraction(file.get(), size, fraction);
      progress.Update(fraction);
    }
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    NodeRow row;
    if (!readRow(tiSplitLine(line, columns, options, true), columns, mapping, row)) {
      utMessage(MSG_ERROR, lineText("An error occurred in line %d.  The rest of the file will not be imported.", n));
      progress.End();
      finish(*atts, table);
      return false;
    }
    // The comparison has no tolerance: a coordinate rounded in the file misses its node.
    const auto found = nodes.find({row.x, row.y});
    if (found == nodes.end()) {
      missing.insert({row.x, row.y});
      continue;
    }
    NodeEntry& node = found->second;
    if (!node.seriesMade) makeSeries(node, kinds, table, made);
    const double when = dates.Read(row.date, row.time);
    // A node with several attribute rows receives the value in the curve of each row.
    for (const auto& [type, value] : row.values)
      for (CTimeSeriesCurve* curve : node.series[type]) curve->InsertValues(when, value);
  }
  // Stepping adds points between the read ones, so it must run once, after all values are
  // inserted. An import that stops early does not ask.
  if (!made.empty() && tiAskStepFunction())
    for (CTimeSeriesCurve* curve : made) tiMakeStepFunction(curve->xValues, curve->yValues);
  for (const Location& at : missing) utMessage(MSG_WARNING, locationText(at));
  wait.End();
  progress.End();
  finish(*atts, table);
  dates.WarnUnreadable();
  return true;
}
