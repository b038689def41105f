#pragma once
// The tab-delimited text export of the active 2D and 3D sets that the project saver calls for the
// delimited-text file kind: the 3D set, then the 2D set, each with the columns of its active dataset.
#include <string>

// With sets of both kinds the two files are the path without its extension followed by "3d.txt"
// and "2d.txt"; with one kind, the path itself. "There are no scatter points to export." without any
// set; a file that cannot be opened stops the export with "ERROR: Could not open the file: '%s'".
void scExportActiveScatterSetsAsText(const std::string& path);
