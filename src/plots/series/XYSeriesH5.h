#pragma once
// Curves in the project file: under the caller's group, one group "XYS<n>" per curve (n from 1)
// holding "Name", "Id", "DateTime", "XVals" and "YVals". Writer modes as XYWriteMode.
#include <hdf5.h>

#include <string>

// False for a bad group, an empty store or, in mode 1, no curve with the id. Data-format errors
// pass through as ZQexception.
bool xyWriteSeriesH5(hid_t group, int compression, int mode, int id);
// Each curve enters the list keeping its written id as its file id; always true.
bool xyReadSeriesH5(hid_t group, const std::string& listName, bool stopAfterFirst);
// The names the project-file code of the map attributes uses.
inline bool xyWriteSeriesHdf5(hid_t group, int compression, int mode, int id) {
  return xyWriteSeriesH5(group, compression, mode, id);
}
inline bool xyReadSeriesHdf5(hid_t group, const std::string& listName) { return xyReadSeriesH5(group, listName, false); }
