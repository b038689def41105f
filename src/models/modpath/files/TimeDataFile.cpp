/*
 * Writes the output options' time points as a MODPATH time data file and reads one back into them.
 * The import gathers everything in local variables and hands it over at the end, while a read
 * error empties the stored points, so the list and its count change together. A missing options
 * record or a file that cannot be opened leaves the points alone.
 */
#include "models/modpath/files/TimeDataFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "base/text/PathParts.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modpath/data/ModpathData.h"

namespace {

struct TimeDataFileFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int mpWriteTimeDataFile(const std::string& path) {
  const mpOutputOptions* options = mpGetOutputOptions();
  std::unique_ptr<std::FILE, TimeDataFileFileCloser> file(std::fopen(path.c_str(), "w"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  // Without output options the file still gets its first line, with a count of 0.
  const int count = options ? options->numTimePoints : 0;
  // The factor is written as 1 because the stored points were already multiplied on import; any
  // other value would scale them again on the next read.
  std::fprintf(file.get(), "%d %d\n", count, 1);
  for (int i = 0; i < count && i < static_cast<int>(options->timePoints.size()); ++i)
    std::fprintf(file.get(), "%s\n", ouFormatReal(options->timePoints[static_cast<size_t>(i)], -1, 15, 0).c_str());
  // MODPATH would read a cut file as fewer time points.
  return ioCloseWrittenFileOrReport(file.release(), path) ? 1 : 0;
}

int mpiImportTimeDataFile(const std::string& path) {
  mpOutputOptions* options = mpGetOutputOptions();
  if (!options) return 0;
  std::unique_ptr<std::FILE, TimeDataFileFileCloser> file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  const std::string name = ouGetFileName(path);
  // Returns 0 so that each failing check can report, clear and leave in one statement.
  auto fail = [&](int line, const char* message) {
    mfiReportReadError(name, line, message);
    options->timePoints.clear();
    options->numTimePoints = 0;
    return 0;
  };
  ioSetLineNumber(file.get(), 0);
  std::string line;
  // An empty file has no line to name, hence -1.
  if (!ioReadLine(line, file.get())) return fail(-1, "Cannot read line containing Nvalues, TCfactor.");
  std::vector<std::string> lines;
  for (std::string next; ioReadLine(next, file.get());) lines.push_back(next);
  int count = 0;
  double factor = 1.0;
  if (!ioReadInt(line, count) || count < 0) return fail(1, "Failed reading Nvalues.");
  if (!ioReadDouble(line, factor)) return fail(1, "Failed reading TCfactor.");
  // A file that ends early gives the points it holds.
  count = std::min(count, static_cast<int>(lines.size()));
  std::vector<double> points;
  for (int i = 0; i < count; ++i) {
    double value = 0.0;
    // Index 0 is the file's second line, after the count and factor, hence i + 2.
    if (!ioReadDouble(lines[static_cast<size_t>(i)], value)) return fail(i + 2, "Failed reading time data value.");
    // With a factor of 2, a line holding 1.5 is kept as 3.
    points.push_back(value * factor);
  }
  options->timePoints = std::move(points);
  options->numTimePoints = static_cast<int>(options->timePoints.size());
  return 1;
}
