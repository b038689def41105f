#pragma once
// Boreholes as rows of a table, one row per contact: the import's column check and reading of
// mapped rows, and the tab-delimited export ("Name\tX\tY\tZ\tSoilID\tHGUID\tHorizonID").
#include <string>
#include <vector>

class ETreeItem;
struct boreholerec;

// The names a column may be mapped to.
inline constexpr const char* kBhNotMapped = "<Not Mapped>";

// True when the mapping cannot be used; the reasons are appended to error, in a fixed order.
bool bhCheckBoreholeColumns(const std::vector<std::string>& mapping, std::string& error);

struct BoreholeTableRows {
  std::vector<std::vector<std::string>> rows;  // the fields of each data row, in column order
  int firstLineNumber = 1;                     // the file line of the first data row
};
struct BoreholeTableOptions {
  bool newFolder = false;  // put the new boreholes into a new folder of this name
  std::string folderName;
};

// Reads the rows into new boreholes of the project (a row per contact; a name met again adds to
// its borehole). A row that does not convert ends the import with a message; the boreholes read
// before it are finished like the rest and the one being filled is deleted. A repeated point is
// skipped with a warning once per borehole.
void bhImportBoreholeDataTable(const BoreholeTableRows& table, const std::vector<std::string>& mapping,
                               const BoreholeTableOptions& options);

// Writes the tab-delimited file; failed is set after a message when it cannot be written.
void bhWriteBoreholeText(bool& failed, const std::string& path, const std::vector<boreholerec*>& boreholes);
