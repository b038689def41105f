/*
 * Gathers computed values at observation points from two transport models. For MT3DMS, the ".tob"
 * input gives each observation name its feature and its species, and the ".pst" output is then
 * read through both maps into a table by key, time and species; the table of the active dataset is
 * kept in a function-local static that the lookups share. For ART3D, the text file of time series
 * is read on each call and written straight into the caller's value matrix, without touching that
 * table.
 */
#include "models/observations/results/TransportObservationResults.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <strings.h>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/GuidText.h"
#include "base/units/Units.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionQueries.h"
#include "data/DataSetNode.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "map/features/FeatureRecords.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/observations/results/ObservationComments.h"

namespace {

// MT3DMS 5.3's post-processing file: a 15-byte header, then per record the 12-character name of
// the observation, its time and its value (4-byte reals). The species of a name is the one its
// line in the ".tob" input gave.
constexpr long kPstHeader = 15;
constexpr std::size_t kNameField = 12;

EObsResultTable& transportObservationResultsGlobalResults() {
  static EObsResultTable table;
  return table;
}

std::string transportObservationResultsNextToken(std::string& line) {
  std::string token;
  ioReadToken(line, token);
  return token;
}

std::string withExtension(std::string path, const char* extension) {
  ioRemoveExtension(path);
  return path + extension;
}

// The first five tokens of a comment's map text: the observation key.
std::string keyOf(std::string text) {
  const std::string guid = transportObservationResultsNextToken(text), type = transportObservationResultsNextToken(text);
  long id = 0;
  ioReadLong(text, id);
  const std::string x = transportObservationResultsNextToken(text), y = transportObservationResultsNextToken(text);
  return mfObsFormat("%s %s %d %s %s", guid.c_str(), type.c_str(), static_cast<int>(id), x.c_str(), y.c_str());
}

// Without a reference time the model time is used as it is; otherwise it becomes a date in days,
// so that a record's time can be matched with the dataset's output times.
double asDate(double time, double refTime) {
  if (refTime == DATASET_NONE) return time;
  return fnDateFromTime(EDate{refTime, true}, time, gnGetCurrentUnits(nullptr)).days;
}

template <typename T>
bool readValue(std::FILE* file, T& value) {
  return std::fread(&value, sizeof value, 1, file) == 1;
}

std::string rightTrimmed(std::string text) {
  // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Both the stored series and the later lookups build their keys here, so trailing blanks in the
// coverage text or the name cannot keep them apart.
std::string art3dKey(const std::string& coverage, const std::string& name, std::size_t nameLength) {
  return rightTrimmed(rightTrimmed(coverage.substr(0, 36)) + "_" + name.substr(0, nameLength));
}

using art3dseries = std::map<double, std::vector<double>>;

// The column of the dataset's name among the value columns (negative for the two leading columns);
// false when no column has the name.
bool valueColumn(std::string line, const std::string& datasetName, int& column) {
  // Positions count from 1 and the first two columns hold name and time, so a match on the third
  // token gives column 0 and one on the fifth gives 2. Case is ignored, and the first match wins.
  for (int position = 1; !line.empty(); ++position) {
    const std::string token = transportObservationResultsNextToken(line);
    if (strcasecmp(token.c_str(), datasetName.c_str()) == 0) {
      column = position - 3;
      return true;
    }
  }
  return false;
}

}  // namespace

bool obReadPstFile(const std::string& path, const std::map<std::string, std::string>& names,
                   const std::map<std::string, int>& speciesOf, const std::set<std::string>& outputTimes,
                   int speciesCount, double refTime, EObsResultTable& table) {
  table.clear();
  FilePtr file = openFile(path, "rb");
  if (!file) return false;
  char header[kPstHeader];
  if (std::fread(header, 1, kPstHeader, file.get()) != kPstHeader) return false;
  // Looking one byte ahead tells a proper end of file from a record cut short. The first ends the
  // loop with success; the second empties the table and fails, so no partial results are left.
  for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
    std::ungetc(c, file.get());
    char field[kNameField + 1] = {};
    float time = 0.0f, value = 0.0f;
    if (std::fread(field, 1, kNameField, file.get()) != kNameField || !readValue(file.get(), time) ||
        !readValue(file.get(), value)) {
      table.clear();
      return false;
    }
    // A name that fills all 12 characters has no terminating zero in the file, so its length is
    // bounded by the field.
    std::string nameField(field, ::strnlen(field, kNameField));
    const std::string name = transportObservationResultsNextToken(nameField);
    const auto mapped = names.find(name);
    const auto species = speciesOf.find(name);
    const std::string timeText = obTimeText(asDate(double(time), refTime));
    // A record counts only if its name has both a feature and a species, its time is one of the
    // dataset's output times, and its species number lies in 1..speciesCount. The last check also
    // protects the index used below.
    if (mapped == names.end() || species == speciesOf.end() || !outputTimes.count(timeText) || species->second < 1 ||
        species->second > speciesCount)
      continue;
    std::vector<double>& entry = table[keyOf(mapped->second)][timeText];
    // The first record for a key and time creates a slot for each species. With three species, a
    // value of 4.5 for species 2 gives 0, 4.5, 0; a later record for the same slot replaces the
    // value.
    if (entry.empty()) entry.assign(static_cast<std::size_t>(speciesCount), 0.0);
    entry[static_cast<std::size_t>(species->second - 1)] = double(value);
  }
  return true;
}

void obReadTobSpecies(std::FILE* file, std::map<std::string, int>& species) {
  std::string line;
  // Moves to the next line that does not start with '#', which also passes over the feature
  // comments that the other reader takes from the same file. An empty line counts as data.
  auto next = [&]() {
    while (ioReadLine(line, file))
      if (line.empty() || line[0] != '#') return true;
    return false;
  };
  long concentrations = 0, fluxes = 0;
  // The first data line is not used. The second has one token to drop and then two numbers, which
  // say whether the concentration and the flux sections are present.
  if (!next() || !next()) return;
  std::string header = line;
  transportObservationResultsNextToken(header);
  ioReadLong(header, concentrations);
  ioReadLong(header, fluxes);
  long count = 0;
  if (concentrations > 0 && next()) {
    ioReadLong(line, count);
    for (long n = 0; n < count && next(); ++n) {
      const std::string name = transportObservationResultsNextToken(line);
      long layer = 0, row = 0, column = 0, component = 0;
      ioReadLong(line, layer), ioReadLong(line, row), ioReadLong(line, column), ioReadLong(line, component);
      species[name] = static_cast<int>(component);
      // A negative layer means that one more line belongs to this observation; it must be consumed
      // here, or it would be taken for the next observation's name.
      if (layer < 0 && !next()) return;  // the screen's layer and share pairs
    }
  }
  if (fluxes > 0 && next()) {
    ioReadLong(line, count);
    for (long n = 0; n < count && next(); ++n) {
      long times = 0, cells = 0;
      // With 2 times and 5 cells, the next two lines name observations and the five after them are
      // skipped, which leaves the reader at the next group's line.
      ioReadLong(line, times), ioReadLong(line, cells);
      for (long t = 0; t < times && next(); ++t) {
        const std::string name = transportObservationResultsNextToken(line);
        long component = 0;
        ioReadLong(line, component);
        species[name] = static_cast<int>(component);
      }
      for (long c = 0; c < cells && next(); ++c) continue;  // the group's cells
    }
  }
}

bool obReadTransportObservations(functionrec* dataset, EObsResultTable& table) {
  // Emptied before any check, so every failing path leaves no results of an earlier dataset in the
  // table.
  table.clear();
  if (!dataset || !fnIsMt3dSolutionFunction(dataset)) return false;
  const std::string superFile = mtGetSuperFileName();
  if (superFile.empty() || !mtHasTransportObservations()) return false;
  std::map<std::string, std::string> names;
  std::map<std::string, int> speciesOf;
  if (FilePtr tob = openFile(withExtension(superFile, ".tob"), "r")) {
    obReadObsComments(tob.get(), names);
    // The comment reader has moved the file position, and the species reader counts data lines
    // from the top, so the file must be rewound between them.
    std::rewind(tob.get());
    obReadTobSpecies(tob.get(), speciesOf);
  }
  // A dataset saved into the project loads its steps only now.
  std::vector<double> times;
  dataset->GetTimes(times, true);
  std::set<std::string> outputTimes;
  // The times are kept in the same text form as the record times, since the two are compared as
  // strings.
  for (double time : times) outputTimes.insert(obTimeText(time));
  std::vector<std::string> species;
  mtGetSpeciesNames(species);
  return obReadPstFile(withExtension(superFile, ".pst"), names, speciesOf, outputTimes, static_cast<int>(species.size()),
                       dataset->GetRefTime(), table);
}

const EObsResultTable& obTransportResults() { return transportObservationResultsGlobalResults(); }

void obLoadActiveTransportResults(functionrec* dataset) {
  // A null dataset gets through and empties the shared table, as does an active dataset that is no
  // MT3D solution. An inactive one leaves the table alone.
  if (!dataset || dataset->IsActive()) obReadTransportObservations(dataset, transportObservationResultsGlobalResults());
}

bool obGetTransportFlowResult(const std::string& key, double time, const std::string& species, double& value) {
  std::vector<std::string> names;
  mtGetSpeciesNames(names);
  const auto position = std::find(names.begin(), names.end(), species);
  value = OB_NO_RESULT;
  if (position == names.end()) return false;
  // The position in the species list is the index into the value vector, so this list must keep
  // the order of the species numbers used when the table was filled.
  return obLookupResult(transportObservationResultsGlobalResults(), key, time, static_cast<std::size_t>(position - names.begin()), value);
}

void obReadArt3dTimeSeries(const std::string& path, const std::string& datasetName, const coveragerec& coverage,
                           int speciesCount, const std::vector<std::string>& pointNames,
                           std::vector<std::vector<double>>& values, const std::vector<double>& times) {
  FilePtr file = openFile(path, "r");
  if (!file) return;
  std::string line;
  if (!ioReadLine(line, file.get()) || transportObservationResultsNextToken(line) != "Coverage:") {
    utMessage(MSG_WARNING, path + " is not a valid timestep file.  Read aborted.");
    return;
  }
  const std::string coverageToken = transportObservationResultsNextToken(line);
  int column = -1;
  if (!ioReadLine(line, file.get()) || !valueColumn(line, datasetName, column)) return;
  std::map<std::string, art3dseries> stored;
  std::string groupName;
  art3dseries group;
  const auto finishGroup = [&] {
    // A name that comes back after another one forms a second group under the same key; emplace
    // keeps the first and drops the later. The clear that follows is needed in either case,
    // because a moved-from map has no guaranteed content.
    if (!groupName.empty()) stored.emplace(art3dKey(coverageToken, groupName, 51), std::move(group));
    group.clear();
  };
  while (ioReadLine(line, file.get())) {
    const std::string name = transportObservationResultsNextToken(line);
    double time = 0.0;
    if (name.empty() || !ioReadDouble(line, time)) continue;
    std::vector<double> row(static_cast<std::size_t>(std::max(speciesCount, 0)));
    // A row with fewer readable numbers than there are species is skipped whole, without ending
    // the current group.
    if (!std::all_of(row.begin(), row.end(), [&line](double& v) { return ioReadDouble(line, v); })) continue;
    // The group is stored under the old name, so finishGroup has to run before groupName changes.
    if (name != groupName) finishGroup(), groupName = name;
    group.emplace(time, std::move(row));
  }
  // No change of name follows the last group, so it is stored here.
  finishGroup();
  const std::string guid = utGuidToText(coverage.guid);
  for (std::size_t p = 0; p < pointNames.size(); ++p) {
    const auto series = stored.find(art3dKey(guid, pointNames[p].substr(0, 50), 50));
    if (series == stored.end() || column < 0) continue;
    for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
      // Times must match exactly as doubles. Where a point, time or column is not found, the
      // caller's value stays unchanged, so the matrix should be sized and preset before the call.
      const auto at = series->second.find(times[i]);
      if (at != series->second.end() && static_cast<std::size_t>(column) < at->second.size() && p < values[i].size())
        values[i][p] = at->second[static_cast<std::size_t>(column)];
    }
  }
}

void obReadArt3dTimeSeriesFile(functionrec* dataset, const coveragerec* coverage,
                               const std::vector<std::string>& pointNames, std::vector<std::vector<double>>& values,
                               const std::vector<double>& times) {
  // The path of the series file comes from the solution that is the parent of the dataset in the
  // tree; a dataset without such a parent leaves the values as they are.
  const auto* item = dataset ? dynamic_cast<const ETreeItem*>(dataset->GetTreeItem()) : nullptr;
  const solutionrec* solution = item ? fnGetSolutionRecord(ptGetParentItem(item)) : nullptr;
  if (!solution || !coverage) return;
  obReadArt3dTimeSeries(withExtension(solution->filePath, ".ats"), dataset->GetName(), *coverage, artGetNumSpecies(),
                        pointNames, values, times);
}
