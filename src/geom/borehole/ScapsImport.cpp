/*
 * Imports a SCAPS sounding as a borehole, choosing between two layouts by the first character of
 * the file's first field: a letter means the layout with headings, anything else the numeric one.
 * Both importers open the file anew, gather the rows into one float vector per column, and add the
 * borehole only after the last row, so an unreadable line returns before anything is created.
 */
#include <cctype>

#include "base/Messages.h"
#include "base/io/TextReader.h"
#include "geom/borehole/ConePenetrationFiles.h"
#include "geom/borehole/SampleImport.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool openScaps(ioTextReader& reader) {
  if (reader.Open()) return true;
  ouBeep();
  utMessage(MSG_ERROR, "The SCAPS file could not be opened for reading.");
  return false;
}

// Passes over the two leading fields of a header line.
bool skipTwoFields(ioTextReader& reader) {
  // The text is dropped; what counts is that the reader then stands at the third field.
  std::string field;
  return reader.NextToken(field) && reader.NextToken(field);
}

}  // namespace

void bhImportScapsFile(const std::string& path) {
  std::string first;
  {
    // The block ends this reader's life before an importer opens the same path with its own.
    ioTextReader reader(path);
    if (!openScaps(reader)) return;
    if (bhiReadFieldLine(reader)) reader.NextToken(first);
  }
  if (first.empty()) {
    utMessage(MSG_ERROR, "Could not read first line of file.");
    return;
  }
  // The cast is needed because isalpha is undefined for negative char values, which bytes above
  // 127 can give.
  if (std::isalpha(static_cast<unsigned char>(first[0])))
    bhImportScapsHeadings(path);
  else
    bhImportScapsNumeric(path);
  drRequestRedraw(0);
}

void bhImportScapsNumeric(const std::string& path) {
  constexpr size_t kColumns = 5;
  // The column count is fixed here, so the limit can be checked before any reading; the importer
  // with headings learns its count only from the rows.
  if (!bhiSampleDataSetCountFits(kColumns)) return;
  ioTextReader reader(path);
  if (!openScaps(reader)) return;
  ConePenetrationProgress progress(reader, "Importing SCAPS file \"" + path + "\".");
  // The row count only bounds the loop: the columns grow with the rows actually read.
  int rows = 0;
  std::string name;
  double location[3] = {0.0, 0.0, 0.0};
  // Once header is false, the && chain skips every later read, so the reader stays at the line
  // that failed and its number can be reported. The row count comes first, then a line with the
  // name as third field, three with x, y and z likewise, and two lines passed over.
  bool header = bhiReadFieldLine(reader) && reader.NextInt(rows) && rows > 0;
  header = header && reader.ReadLine() && skipTwoFields(reader) && reader.NextToken(name);
  for (double& coordinate : location)
    header = header && reader.ReadLine() && skipTwoFields(reader) && reader.NextDouble(coordinate);
  header = header && reader.ReadLine() && reader.ReadLine();
  if (!header) {
    bhiReportUnreadableLine(reader.LineNumber());
    return;
  }
  std::vector<std::vector<float>> columns(kColumns);
  for (int r = 0; r < rows; ++r) {
    const std::vector<double> numbers = reader.ReadLine() ? bhiReadLineNumbers(reader) : std::vector<double>{};
    // A row needs at least five numbers; further ones are ignored.
    if (numbers.size() < kColumns) {
      bhiReportUnreadableLine(reader.LineNumber() + (numbers.empty() ? 1 : 0));
      return;
    }
    for (size_t c = 0; c < kColumns; ++c) columns[c].push_back(static_cast<float>(numbers[c]));
    progress.Update();
  }
  reader.Close();
  bhAddConePenetrationBorehole(columns, {"depth", "cone", "sleeve", "soil clsfn", "resistivity"}, name, location[0],
                               location[1], location[2], true);
}

void bhImportScapsHeadings(const std::string& path) {
  // Opened before the dialog, so the user is not asked for a location when the file cannot be
  // read.
  ioTextReader reader(path);
  if (!openScaps(reader)) return;
  SampleImportLocation location;
  location.name = bhiFileTitle(path);
  if (!bhRunImportSampleDataDialog(location, true)) return;
  ConePenetrationProgress progress(reader, "Importing SCAPS file \"" + path + "\".");
  std::string line;
  // Rows start after the first line that begins with a dash. Without one the row loop never runs,
  // columns stays empty and the import ends with the unreadable line report.
  bool found = false;
  while (!found && reader.ReadLine(&line)) found = !line.empty() && line[0] == '-';
  std::vector<std::vector<float>> columns;
  while (found && bhiReadFieldLine(reader)) {
    std::string text;
    // The row's first field is taken as text and dropped, so it is not counted among the columns.
    reader.NextToken(text);
    const std::vector<double> numbers = bhiReadLineNumbers(reader);
    // The first row sets the number of columns. If it has 4 numbers, a later row of 6 keeps its
    // first 4 and a row of 3 ends the import.
    if (columns.empty()) columns.resize(numbers.size());
    if (numbers.empty() || numbers.size() < columns.size()) {
      bhiReportUnreadableLine(reader.LineNumber());
      return;
    }
    for (size_t c = 0; c < columns.size(); ++c) columns[c].push_back(static_cast<float>(numbers[c]));
    progress.Update();
  }
  reader.Close();
  if (columns.empty()) {
    bhiReportUnreadableLine(reader.LineNumber());
    return;
  }
  if (!bhiSampleDataSetCountFits(columns.size())) return;
  bhAddConePenetrationBorehole(columns, {"Depth", "Cone", "Sleeve", "Soil Class."}, location.name, location.x,
                               location.y, location.z, false);
}
