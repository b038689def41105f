#include "geom/borehole/SampleImport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "base/Messages.h"
#include "base/io/TextReader.h"
#include "base/progress/Progress.h"
#include "base/text/ScanNumber.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"

namespace {

ImportSampleDataDialog& importDialog() {
  static ImportSampleDataDialog dialog;
  return dialog;
}

}  // namespace

void bhSetImportSampleDataDialog(ImportSampleDataDialog dialog) { importDialog() = std::move(dialog); }

bool bhRunImportSampleDataDialog(SampleImportLocation& location, bool depthUnitLocked) {
  return importDialog() && importDialog()(location, depthUnitLocked);
}

boreholerec* bhNewBoreholeFromEnds(double topX, double topY, double topZ, double bottomX, double bottomY,
                                   double bottomZ) {
  boreholerec* b = nullptr;
  if (!bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false)) return nullptr;
  b->top = {topX, topY, topZ};
  b->bottom = {bottomX, bottomY, bottomZ};
  if (!bhAddContact(b, topX, topY, topZ, 1, 1, 0) || !bhAddContact(b, bottomX, bottomY, bottomZ, 2, 2, 0)) {
    bhDeleteBorehole(b, bhGetBoreholeList(), &bhGetSampleDataSets());
    return nullptr;
  }
  return b;
}

namespace {

// The lines read: the points of each borehole run in file order and one value column per "Data
// set" mapping over all lines.
struct ImportedRows {
  struct Run {
    std::string name;
    std::vector<Point3d> points;
  };
  std::vector<Run> runs;
  std::set<std::string> names;
  std::vector<std::vector<float>> columns;
};

constexpr long kProgressFileSize = 30001;

// The fields of one line into the rows; false when a field is missing or does not parse, or a
// column has a mapping type the import does not know.
bool readSampleLine(ioTextReader& reader, const SampleImportSettings& settings, Point3d& point, ImportedRows& rows) {
  std::string name;
  size_t dataSet = 0;
  for (size_t j = 0; j < settings.mappingTypes.size(); ++j) {
    std::string field;
    const bool taken = settings.fixedColumns.empty()
                           ? reader.NextToken(field)
                           : j < settings.fixedColumns.size() &&
                                 reader.Columns(settings.fixedColumns[j].first, settings.fixedColumns[j].second, field);
    if (!taken) return false;
    const std::string& type = settings.mappingTypes[j];
    if (type == "<Not Mapped>") continue;
    if (type == "Name") {
      name = field;
      name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
      continue;
    }
    double value = 0.0;
    if (scanDouble(field, value) != ScanResult::Converted) return false;
    if (type == "X")
      point.x = value;
    else if (type == "Y")
      point.y = value;
    else if (type == "Z")
      point.z = value;
    else if (type == "Data set")
      rows.columns[dataSet++].push_back(static_cast<float>(value));
    else
      return false;
  }
  // A name met before (not only on the line before) joins the borehole being read.
  if (rows.names.insert(name).second) rows.runs.push_back({name, {}});
  rows.runs.back().points.push_back(point);
  return true;
}

// Reads the range; false (after the error message for a bad line) when it cannot be read whole.
bool readRange(const std::string& path, const SampleImportSettings& settings, ImportedRows& rows) {
  ioTextReader reader(path);
  if (!reader.Open()) return false;
  if (!settings.fixedColumns.empty())
    reader.SetDelimiters("");
  else
    reader.SetDelimiters(settings.delimiters);
  EProgress progress;
  const bool showProgress = reader.FileSize() >= kProgressFileSize;
  if (showProgress) progress.Begin("Reading sample data", 0.01);
  EWaitCursor wait;
  wait.Begin();
  const int skip = settings.headingRow ? settings.firstLine : settings.firstLine - 1;
  const int count = settings.lastLine - settings.firstLine + (settings.headingRow ? 0 : 1);
  for (int i = 0; i < skip; ++i)
    if (!reader.ReadLine()) return false;
  rows.columns.assign(std::count(settings.mappingTypes.begin(), settings.mappingTypes.end(), "Data set"), {});
  Point3d point{0.0, 0.0, 0.0};
  for (int r = 0; r < count; ++r) {
    std::string line;
    if (!reader.ReadLine(&line)) return false;
    if (line.find_first_not_of(" \t\r") == std::string::npos) break;
    if (!readSampleLine(reader, settings, point, rows)) {
      char text[128];
      std::snprintf(text, sizeof text, "An error has occurred in line %d.  The rest ", r + 1);
      utMessage(MSG_ERROR, std::string(text) + "of the file will not be imported.");
      return false;
    }
    if (showProgress) progress.Update(reader.FractionRead());
  }
  return true;
}

// Removes every sample dataset and every borehole's sample points.
void deleteSampleData() {
  fnDeleteFunctionList(bhGetSampleDataSets());
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    b->samplePoints.clear();
    b->sampleValues.clear();
    b->firstSampleIndex = -1;
    b->rebuildFlags = BH_REBUILD_ALL;
  }
}

// Gives each run's points to the borehole of that name that existed before the import (the later
// one of a shared name), or to a new borehole spanning them.
void completeBoreholes(ImportedRows& rows) {
  std::map<std::string, boreholerec*> existing;
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) existing[b->name] = b;
  int valuesSoFar = 0;
  for (ImportedRows::Run& run : rows.runs) {
    valuesSoFar += static_cast<int>(run.points.size());
    boreholerec* b = nullptr;
    if (auto found = existing.find(run.name); found != existing.end()) {
      b = found->second;
    } else {
      const Point3d& top = run.points.front();
      const Point3d& bottom = run.points.back();
      b = bhNewBoreholeFromEnds(top.x, top.y, top.z, bottom.x, bottom.y, bottom.z);
      if (!b) continue;
      b->SetName(run.name, true);
    }
    bhiAddSamplePoints(run.points, b);
    b->firstSampleIndex = valuesSoFar - static_cast<int>(run.points.size());
    b->rebuildFlags = BH_REBUILD_ALL;
  }
}

}  // namespace

bool bhImportSampleData(const std::string& path, const SampleImportSettings& settings) {
  if (bhGetSampleDataSets().head()) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Existing sample data will be deleted if you continue.", &ok);
    if (!ok) return false;
  }
  ImportedRows rows;
  if (!readRange(path, settings, rows)) return false;
  deleteSampleData();
  if (rows.runs.empty()) return true;
  completeBoreholes(rows);
  std::vector<std::string> names;
  for (size_t j = 0; j < settings.mappingTypes.size(); ++j)
    if (settings.mappingTypes[j] == "Data set")
      names.push_back(j < settings.headings.size() ? settings.headings[j] : "");
  if (!rows.columns.empty() && !bhAddSampleDataSets(nullptr, rows.columns, names)) return false;
  bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList());
  return true;
}
