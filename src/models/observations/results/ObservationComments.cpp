/*
 * Turns the marked comment lines of an observation input file into a map from observation name to
 * a text identifying the observed feature. Both public readers share one loop; the transient one
 * also takes a time token, either a number or a reference to a step of the dataset. Reading starts
 * at the file's current position and can consume the line after the block, so a caller that needs
 * the file again must rewind it.
 */
#include "models/observations/results/ObservationComments.h"

#include <cstdlib>
#include <vector>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "data/DataSet.h"
#include "models/modflow/observations/ObservationText.h"

namespace {

constexpr char kMarker[] = "#KVXCOMMENT";
constexpr char kStepPrefix[] = "ts_";

std::string observationCommentsNextToken(std::string& line) {
  std::string token;
  ioReadToken(line, token);
  return token;
}

// The number after the prefix is a zero-based index: with times 0, 10 and 20, "ts_2" gives 20,
// while "ts_3" or a null dataset gives 0.
double stepTime(functionrec* dataset, const std::string& token) {
  const long step = std::strtol(token.c_str() + sizeof kStepPrefix - 1, nullptr, 10);
  // A dataset saved into the project loads its steps only when asked for its times.
  std::vector<double> times;
  if (dataset) dataset->GetTimes(times, true);
  if (step < 0 || step >= static_cast<long>(times.size())) return 0.0;
  return times[static_cast<std::size_t>(step)];
}

std::string timeText(functionrec* dataset, const std::string& token) {
  if (token.find(kStepPrefix) != std::string::npos) return mfObsReal(stepTime(dataset, token));
  return mfObsReal(std::strtod(token.c_str(), nullptr));
}

void readComments(std::FILE* file, std::map<std::string, std::string>& names, bool transient, functionrec* dataset) {
  std::string line;
  bool inBlock = false;
  while (ioReadLine(line, file)) {
    if (line.find(kMarker) == std::string::npos) {
      if (inBlock) return;
      continue;
    }
    inBlock = true;
    observationCommentsNextToken(line);
    const std::string guid = observationCommentsNextToken(line), type = observationCommentsNextToken(line);
    long id = 0;
    ioReadLong(line, id);
    const std::string x = observationCommentsNextToken(line), y = observationCommentsNextToken(line);
    std::string value = mfObsFormat("%s %s %d %s %s", guid.c_str(), type.c_str(), static_cast<int>(id), x.c_str(),
                                    y.c_str());
    // The time stands before the name, so it must be taken before the next token is read as the
    // map key. A name that occurs twice keeps its last line.
    if (transient) value += " " + timeText(dataset, observationCommentsNextToken(line));
    names[observationCommentsNextToken(line)] = value;
  }
}

}  // namespace

void obReadObsComments(std::FILE* file, std::map<std::string, std::string>& names) {
  readComments(file, names, false, nullptr);
}

void obReadTransObsComments(std::FILE* file, std::map<std::string, std::string>& names, functionrec* dataset) {
  readComments(file, names, true, dataset);
}
