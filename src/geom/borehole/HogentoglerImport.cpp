/*
 * Reads a Hogentogler log into columns of floats and passes them on to become one borehole with
 * sample datasets. The first data row decides the layout, and the count check and the dialog
 * follow before the remaining rows are read. Any early return up to the final call leaves the
 * project as it was, because the columns are local until then.
 */
#include <cmath>
#include <string>

#include "base/Messages.h"
#include "base/io/TextReader.h"
#include "geom/borehole/ConePenetrationFiles.h"
#include "geom/borehole/SampleImport.h"
#include "platform/MessageBoxes.h"

namespace {

// The logger writes 9e9 for a reading it did not take.
constexpr double kMissingReading = 9e9;
constexpr double kMissingTolerance = 10000.0;

// A header line's first character other than blanks, tabs, line ends and commas is a double quote.
bool isHeaderLine(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r\n,");
  return first != std::string::npos && line[first] == '"';
}

// Needs at least as many numbers as there are columns; extra numbers at the end of a row are
// ignored.
void appendRow(const std::vector<double>& numbers, std::vector<std::vector<float>>& columns) {
  for (size_t c = 0; c < columns.size(); ++c) {
    // The comparison is inclusive and applies to all columns: 8999995000 differs from the marker
    // by 5000 and becomes 0, while 8999980000 is kept.
    const double value = std::fabs(numbers[c] - kMissingReading) <= kMissingTolerance ? 0.0 : numbers[c];
    columns[c].push_back(static_cast<float>(value));
  }
}

}  // namespace

void bhImportHogentoglerFile(const std::string& path) {
  ioTextReader reader(path);
  if (!reader.Open()) {
    ouBeep();
    utMessage(MSG_ERROR, "The file could not be opened for reading.");
    return;
  }
  std::string line;
  bool hasRow = false;
  // Stops on the first line that is neither a header nor blank and leaves it as the reader's
  // current line, from which the numbers are then taken.
  while (!hasRow && reader.ReadLine(&line))
    hasRow = !isHeaderLine(line) && line.find_first_not_of(" \t\r,") != std::string::npos;
  const std::vector<double> first = hasRow ? bhiReadLineNumbers(reader) : std::vector<double>{};
  // The width of this row fixes the column count, and with it the dataset names, for the rest of
  // the file.
  if (first.size() != 10 && first.size() != 11) {
    utMessage(MSG_ERROR, "This Hogentogler file is not recognizable by KVX.  Import aborted.");
    return;
  }
  // Checked before the dialog, so the user is not asked for a location that could not be used.
  if (!bhiSampleDataSetCountFits(first.size())) return;
  SampleImportLocation location;
  location.name = bhiFileTitle(path);
  if (!bhRunImportSampleDataDialog(location, first.size() == 10)) return;

  ConePenetrationProgress progress(reader, "Importing Hogentogler file \"" + path + "\".");
  std::vector<std::vector<float>> columns(first.size());
  // This row has already been consumed from the reader, so the loop below would miss it.
  appendRow(first, columns);
  while (bhiReadFieldLine(reader)) {
    const std::vector<double> numbers = bhiReadLineNumbers(reader);
    if (numbers.size() < columns.size()) {
      bhiReportUnreadableLine(reader.LineNumber());
      return;
    }
    appendRow(numbers, columns);
    progress.Update();
  }
  reader.Close();
  // The names must follow the file's column order, because they are paired with the columns by
  // position.
  const std::vector<std::string> names =
      columns.size() == 10 ? std::vector<std::string>{"Depth", "Qc(avg)", "Fs(avg)", "Rf",     "Rf Zone",
                                                      "Dr",    "Phi",     "Spt N",   "Spt N1", "Su"}
                           : std::vector<std::string>{"Depth",   "Depth", "Qc(avg)", "Fs(avg)", "Rf", "Rf(Norm)",
                                                      "Rf Zone", "Spt N", "Spt N1",  "Phi",     "Su"};
  bhAddConePenetrationBorehole(columns, names, location.name, location.x, location.y, location.z, false);
}
