#pragma once
// The importer of the kinds "2D scatter points " and "3D scatter points ": the mapped rows of a
// text file become a new scatter set, one point per kept row, with one dataset per data-set name
// and one step per column of that name.
#include <string>

struct ETextImportMapping;

// True when a set was made. A field that cannot be read cancels the import and leaves no set; the
// 2D kind also applies the every-n-th and area filters of the mapping.
bool daImportScatterPointFile(const std::string& fileName, const ETextImportMapping& mapping, bool is3D);
