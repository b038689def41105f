#pragma once
// Sample data from a text table: each line is one sample point of a named borehole with its
// coordinates and measured values. Boreholes named in the file get their points; unknown names
// become new boreholes spanning their points. The whole range is read before anything changes, so a
// bad line or an early end leaves the boreholes and sample datasets as they were.
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct boreholerec;

// What the text import wizard tells the import: the mapping type of every column ("<Not Mapped>",
// "Name", "X", "Y", "Z" or "Data set") with the column's heading, the line range (counted from 1,
// the first line a heading row when said so) and how lines split into fields.
struct SampleImportSettings {
  std::vector<std::string> mappingTypes;
  std::vector<std::string> headings;
  int firstLine = 1;
  int lastLine = 1;
  bool headingRow = false;
  std::string delimiters = " ,\t";
  // Fixed columns (0-based first and last character, both included); delimiters are used when empty.
  std::vector<std::pair<int, int>> fixedColumns;
};

// The import; true when it finished, false when the user cancelled at the warning about existing
// sample data, the file cannot be opened or ends before the range, or a line fails (reported with
// its number counted from the first line read).
bool bhImportSampleData(const std::string& path, const SampleImportSettings& settings);

// A new borehole at the end of the list, with its tree item, from the top point to the bottom point:
// a top contact with soil and HGU ID 1 and a bottom contact with IDs 2. Null when a creation fails.
boreholerec* bhNewBoreholeFromEnds(double topX, double topY, double topZ, double bottomX, double bottomY,
                                   double bottomZ);

// The name and location of an imported sounding, asked for in the "Import Sample Data" dialog.
// Depth unit 0 meters, 1 feet.
struct SampleImportLocation {
  std::string name;
  double x = 0.0, y = 0.0, z = 0.0;
  int depthUnit = 0;
};
// Runs the dialog modally; true on OK, when the values are copied back and the project is marked
// modified. The window layer installs it; without one the answer is Cancel.
using ImportSampleDataDialog = std::function<bool(SampleImportLocation& location, bool depthUnitLocked)>;
void bhSetImportSampleDataDialog(ImportSampleDataDialog dialog);
bool bhRunImportSampleDataDialog(SampleImportLocation& location, bool depthUnitLocked);
