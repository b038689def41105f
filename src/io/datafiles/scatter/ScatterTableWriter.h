#pragma once
// Tab-delimited tables of one scatter set: one row per point (x, y and for 3D z), one column per
// time step of each chosen dataset; every field, the last included, is followed by a tab.
#include <string>
#include <vector>

class functionrec;
struct scatterrec;

// A transient dataset's columns are titled "name|label" with the step's time or date label. A file
// that cannot be created is reported and nothing is written.
void daWriteScatterText2D(const std::string& fileName, scatterrec& set, const std::vector<functionrec*>& datasets);
void daWriteScatterText3D(const std::string& fileName, scatterrec& set, const std::vector<functionrec*>& datasets);
