#include "io/textimport/DataExtents.h"

#include <algorithm>
#include <cfloat>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "platform/BusyState.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/TextFileScan.h"

void tiComputeExtents(const std::string& fileName, std::FILE* file, ETextImportMapping& mapping) {
  const ETextImportOptions& options = mapping.m_parseOptions;
  int skip = 0;
  const int dataLines = tiGetDataLines(options, skip);
  const int columns = tiCountColumns(file, options);
  int xColumn = -1, yColumn = -1;
  for (std::size_t c = 0; c < mapping.m_columns.size(); ++c) {
    if (mapping.m_columns[c].m_type == "X") xColumn = static_cast<int>(c);
    if (mapping.m_columns[c].m_type == "Y") yColumn = static_cast<int>(c);
  }
  if (dataLines <= 0) utMessage(MSG_INFO, "Error reading file: " + fileName);
  const long position = std::ftell(file);
  std::rewind(file);
  std::string line;
  for (int i = 0; i < skip && tiReadLine(file, line); ++i) {}
  EProgress progress;
  progress.Begin("Reading file to determine minimum/maximum X and Y values.  Select [DEL] to abort.");
  std::vector<std::pair<double, double>> points;
  points.reserve(static_cast<std::size_t>(std::max(dataLines, 0)));
  // The fields are cut as the import cuts them, so that a label or a note in another column, or a
  // delimiter other than blank, comma or tab, does not end the range before its first line.
  const auto readNumber = [](const std::vector<std::string>& fields, int column, double& value) {
    if (column < 0) return true;
    if (column >= static_cast<int>(fields.size())) return false;
    std::string field = fields[static_cast<std::size_t>(column)];
    return ioReadDouble(field, value);
  };
  for (int i = 0; i < dataLines && tiReadLine(file, line); ++i) {
    const std::vector<std::string> fields = tiSplitLine(line, columns, options, true);
    double x = 0, y = 0;
    // An X or Y that is no number ends the reading.
    if (!readNumber(fields, xColumn, x) || !readNumber(fields, yColumn, y)) break;
    points.emplace_back(x, y);
    progress.Update(static_cast<double>(i + 1) / dataLines);
    if (ouDeletePressed()) break;  // the range is then that of the lines read so far
  }
  progress.Begin("Computing minimum/maximum X and Y.  Select [DEL] to abort.");
  double xMin = DBL_MAX, yMin = DBL_MAX, xMax = -DBL_MAX, yMax = -DBL_MAX;
  // The pairs read are all taken: a Delete still held from stopping the reading must not cut the range to
  // its first pair.
  for (std::size_t n = 0; n < points.size(); ++n) {
    const auto [x, y] = points[n];
    progress.Update(static_cast<double>(n + 1) / static_cast<double>(points.size()));
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
  progress.End();
  std::fseek(file, position, SEEK_SET);
  mapping.m_filterOptions.SetDataExtents(xMin, xMax, yMin, yMax);
}
