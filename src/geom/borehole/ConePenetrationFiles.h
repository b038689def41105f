#pragma once
// Cone-penetration logs read as one new borehole each, its columns added as sample datasets: SCAPS
// files (a numeric layout and one with headings) and Hogentogler files. Every refusal is an error
// message that leaves the project unchanged; the file is closed on every path.
#include <string>
#include <string_view>
#include <vector>

// Tells the SCAPS layout by the first field of the first non-empty line (a letter: headings) and
// reads the file with it; requests a redraw.
void bhImportScapsFile(const std::string& path);
// Row count, name and location from the header, then five numbers per row: depth (the sample's z),
// cone, sleeve, soil classification, resistivity.
void bhImportScapsNumeric(const std::string& path);
// Name and location from the dialog; after the line starting with "-", each row is a text field and
// the numeric columns, the first a depth below the top.
void bhImportScapsHeadings(const std::string& path);
// Header lines start with a double quote; rows of 10 or 11 numbers, the first a depth below the top.
// A reading within 10000 of 9e9 is missing and stored as 0.
void bhImportHogentoglerFile(const std::string& path);

// The common ending of the three readers, once the columns are read (column 0 the depths): removes
// duplicate depths after asking, builds the sample points (z from column 0 itself, or top z minus
// it), creates the borehole from the top to the last sample point, adds the columns to the sample
// datasets and names the borehole. False when the user declines or a creation fails.
bool bhAddConePenetrationBorehole(std::vector<std::vector<float>>& columns, const std::vector<std::string>& names,
                                  const std::string& name, double x, double y, double topZ, bool depthIsElevation);

#include "base/progress/Progress.h"

class ioTextReader;

// --- Shared by the readers
// False, after the error "This borehole has a different number of data sets than are currently in
// memory.  Import aborted.", when sample datasets exist and their number is not the column count.
bool bhiSampleDataSetCountFits(size_t columns);
// The numbers of the reader's current line from its position on, up to the first field that is none.
std::vector<double> bhiReadLineNumbers(ioTextReader& reader);
// The file's name without folder and extension, proposed as the borehole's name.
std::string bhiFileTitle(std::string_view path);
// Reads the next line that holds a field (blanks, tabs and commas are none); false at the end.
bool bhiReadFieldLine(ioTextReader& reader);
// The error "Could not read info on line %d.  Import aborted" with the line number.
void bhiReportUnreadableLine(int line);

// The reader's progress through a file of more than 30000 bytes, shown with the text.
class ConePenetrationProgress {
 public:
  ConePenetrationProgress(const ioTextReader& reader, const std::string& text);
  void Update();

 private:
  const ioTextReader& reader_;
  EProgress progress_;
  bool shown_ = false;
};
