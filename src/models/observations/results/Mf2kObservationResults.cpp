/*
 * Turns the observation output of a MODFLOW-2000 run into results keyed by map feature and time,
 * and serves them to lookups and statistics. Comments in the observation input files map
 * observation names to features; the four output files are then joined through those names and
 * written next to the head dataset as one results file. That file is the source for everything
 * afterwards: obReadObsFile loads it either into the table shared by the lookups or into a private
 * one for the statistics. Importing a run therefore has to come before loading or computing
 * statistics.
 */
#include "models/observations/results/Mf2kObservationResults.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/GuidText.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/tools/SolutionQueries.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "models/observations/results/ObservationComments.h"

namespace {

constexpr int kHeadDataCode = 8;
constexpr char kResultsExtension[] = "._obs";
constexpr const char* kInputExtensions[] = {".hob", ".chob", ".rvob", ".drob", ".gbob", ".stob"};

struct outputfile {
  const char* extension;
  int slot;
  // True when two columns stand between the value and the observation name, false when there is
  // one.
  bool twoSkipped;
};
constexpr outputfile kOutputFiles[] = {{"._os", OB_SIMULATED, true},
                                       {"._ww", OB_WEIGHTED_SIMULATED, true},
                                       {"._r", OB_RESIDUAL, false},
                                       {"._w", OB_WEIGHTED_RESIDUAL, false}};

// Removes the token from the line, so successive calls walk through the columns. This is why the
// functions that parse a key take their text by value.
std::string nextToken(std::string& line) {
  std::string token;
  ioReadToken(line, token);
  return token;
}

EObsResultTable& globalResults() {
  static EObsResultTable table;
  return table;
}

bool hasResultsFile(const functionrec* dataset) {
  return dataset && dataset->dataCode == kHeadDataCode && fnIsModflowSolutionFunction(dataset);
}

// The map text "guid type id x y time" as key and time.
bool splitMapped(std::string text, std::string& key, double& time) {
  const std::string guid = nextToken(text), type = nextToken(text);
  long id = 0;
  if (!ioReadLong(text, id)) return false;
  const std::string x = nextToken(text), y = nextToken(text), t = nextToken(text);
  // Same layout as the key obReadObsFile rebuilds; the two formats must change together, or stored
  // results would no longer match the keys they are looked up by.
  key = mfObsFormat("%s %s %d %s %s", guid.c_str(), type.c_str(), static_cast<int>(id), x.c_str(), y.c_str());
  time = std::strtod(t.c_str(), nullptr);
  return true;
}

// One line per key and time: the five key fields, the time, then the four values in slot order.
// Slots 0 to 3 can be read unchecked because obiReadObservationOutputFile sizes each entry to 4.
void writeResults(const std::string& path, const EObsFlowTable& flows) {
  FilePtr file = openFile(path, "w");
  if (!file) return;
  for (const auto& [key, times] : flows)
    for (const auto& [time, v] : times) {
      const std::string values = mfObsFormat("%s %s %s %s %s", mfObsReal(time).c_str(), mfObsReal(v[0]).c_str(),
                                             mfObsReal(v[1]).c_str(), mfObsReal(v[2]).c_str(), mfObsReal(v[3]).c_str());
      std::fprintf(file.get(), "%s %s\n", key.c_str(), values.c_str());
    }
}

double mean(const std::vector<double>& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return values.empty() ? 0.0 : sum / double(values.size());
}

// The GUID texts of the coverages of MODFLOW conceptual models.
std::set<std::string> modflowCoverages() {
  std::set<std::string> guids;
  for (coveragerec* c = feCoverageList.head; c; c = c->next)
    if (const ECovAtts* atts = fcGetCoverageAtts(c); atts && atts->GetConModName() == "MODFLOW")
      guids.insert(utGuidToText(c->guid));
  return guids;
}

// A key of an "obs. pt" point of a listed coverage: its residual is a head residual.
bool isObservationPointKey(std::string key, const std::set<std::string>& guids) {
  const std::string guid = nextToken(key), type = nextToken(key);
  long id = 0;
  if (type != "POINT" || !guids.count(guid) || !ioReadLong(key, id)) return false;
  const coveragerec* coverage = feFindCoverageByGuid(utParseGuid(guid), &feCoverageList);
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  std::string pointType;
  return atts && atts->GetStringValue(FK_POINT, static_cast<int>(id), "Type", pointType) && pointType == "obs. pt";
}

// The order of mean, mean absolute and root mean square fixes the positions in the statistics
// array.
void appendSummary(const std::vector<double>& values, std::vector<double>& statistics) {
  statistics.push_back(mean(values));
  statistics.push_back(obMeanAbsolute(values));
  statistics.push_back(obRootMeanSquare(values));
}

}  // namespace

bool obiReadObservationOutputFile(const std::string& path, const std::map<std::string, std::string>& names, int slot,
                                  bool twoSkipped, EObsFlowTable& flows) {
  FilePtr file = openFile(path, "r");
  if (!file) return false;
  std::string line, skippedLines;
  // Counts every line, including those passed over, so that the warning gives positions in the
  // file.
  for (int number = 1; ioReadLine(line, file.get()); ++number) {
    const std::string valueText = nextToken(line);
    nextToken(line);
    if (twoSkipped) nextToken(line);
    const std::string name = nextToken(line);
    const auto mapped = names.find(name);
    // Tested before the number is parsed, so lines whose name is not mapped are dropped without a
    // warning.
    if (mapped == names.end()) continue;
    std::string valueLine = valueText;
    double value = 0.0, time = 0.0;
    std::string key;
    if (!ioReadDouble(valueLine, value)) {
      skippedLines += (skippedLines.empty() ? "" : ", ") + std::to_string(number);
      continue;
    }
    if (!splitMapped(mapped->second, key, time)) continue;
    // The marker takes such an observation out of the calibration statistics, which skip entries
    // whose weighted residual is OB_NO_RESULT. Its simulated value and residual are still stored.
    if (slot == OB_WEIGHTED_RESIDUAL && name.find("no_") != std::string::npos) value = OB_NO_RESULT;
    std::vector<double>& entry = flows[key][time];
    // Each output file fills one slot of the same entry, so only the first to reach a key and time
    // may size it. A slot that no file supplies stays 0.0.
    if (entry.empty()) entry.assign(4, 0.0);
    entry[static_cast<std::size_t>(slot)] = value;
  }
  if (!skippedLines.empty())
    utMessage(MSG_WARNING, path + ": the lines " + skippedLines + " hold no number and were skipped.");
  return true;
}

bool obReadMf2kObservationResults(const std::string& runPath, functionrec* heads) {
  std::string base = runPath;
  ioRemoveExtension(base);
  std::map<std::string, std::string> names;
  // The names must be complete before any output file is read. An input file that does not open is
  // passed over, but each of the four output files is required: if one cannot be opened, the
  // function returns false and no results file is written.
  for (const char* extension : kInputExtensions)
    if (FilePtr input = openFile(base + extension, "r")) obReadTransObsComments(input.get(), names, heads);
  EObsFlowTable flows;
  for (const outputfile& f : kOutputFiles)
    if (!obiReadObservationOutputFile(base + f.extension, names, f.slot, f.twoSkipped, flows)) return false;
  if (heads) writeResults(heads->GetFilePath() + kResultsExtension, flows);
  return true;
}

void obReadObsFile(functionrec* dataset, EObsResultTable& table) {
  // Cleared before any check, so a dataset without results leaves an empty table, not the previous
  // solution's values.
  table.clear();
  if (!hasResultsFile(dataset)) return;
  FilePtr file = openFile(dataset->GetFilePath() + kResultsExtension, "r");
  if (!file) return;
  std::string line;
  while (ioReadLine(line, file.get())) {
    const std::string guid = nextToken(line), type = nextToken(line);
    long id = 0;
    if (!ioReadLong(line, id)) continue;
    const std::string x = nextToken(line), y = nextToken(line), time = nextToken(line);
    if (time.empty()) continue;
    // Values that a short line lacks stay 0.0. The time is kept as text here, unlike in the flow
    // table, and a repeated key and time replaces the earlier values.
    std::vector<double> values(4, 0.0);
    for (double& v : values)
      if (!ioReadDouble(line, v)) break;
    const std::string key =
        mfObsFormat("%s %s %d %s %s", guid.c_str(), type.c_str(), static_cast<int>(id), x.c_str(), y.c_str());
    table[key][time] = values;
  }
}

const EObsResultTable& obModflowResults() { return globalResults(); }

void obLoadActiveModflowResults(functionrec* dataset) {
  // A null dataset empties the shared table, since obReadObsFile clears it and then returns. A
  // dataset that is not active leaves the table as it is.
  if (!dataset || dataset->IsActive()) obReadObsFile(dataset, globalResults());
}

bool obCopyModflowResults(const std::string& key, EObsTimeTable& times) {
  // Uses find, not the index operator, so asking for an unknown key does not add an empty entry.
  // The caller gets a copy that a later reload does not change.
  const auto found = globalResults().find(key);
  if (found == globalResults().end()) return false;
  times = found->second;
  return true;
}

bool obGetModflowFlowResult(const std::string& key, double time, double& value) {
  return obLookupResult(globalResults(), key, time, OB_SIMULATED, value);
}

// Appends ten numbers: mean, mean absolute and root mean square for head residuals, flow residuals
// and weighted residuals in turn, then the sum of squared weighted residuals. Weighted residuals
// of 1, -2 and 0.5 make that last number 5.25.
void obComputeCalibrationStatistics(functionrec* dataset, std::vector<double>& statistics) {
  // A local table lets any dataset be evaluated without disturbing the results loaded for the
  // active solution.
  EObsResultTable table;
  obReadObsFile(dataset, table);
  const std::set<std::string> guids = modflowCoverages();
  std::vector<double> points, flows, weighted;
  for (const auto& [key, times] : table)
    for (const auto& [time, v] : times) {
      if (v[OB_WEIGHTED_RESIDUAL] == OB_NO_RESULT) continue;
      weighted.push_back(v[OB_WEIGHTED_RESIDUAL]);
      (isObservationPointKey(key, guids) ? points : flows).push_back(v[OB_RESIDUAL]);
    }
  appendSummary(points, statistics);
  appendSummary(flows, statistics);
  appendSummary(weighted, statistics);
  double squares = 0.0;
  for (double w : weighted) squares += w * w;
  statistics.push_back(squares);
}

bool obReadHeadObservationResults(const std::string& headPath, functionrec& heads, double statistics[10]) {
  // Has to run first, because the statistics are computed from the results file it writes. On
  // failure the caller's array is left untouched.
  if (!obReadMf2kObservationResults(headPath, &heads)) return false;
  std::vector<double> values;
  obComputeCalibrationStatistics(&heads, values);
  // The fixed count relies on obComputeCalibrationStatistics appending three groups of three and
  // one sum to an empty vector.
  for (std::size_t i = 0; i < 10; ++i) statistics[i] = values[i];
  return true;
}
