#pragma once
// Coverages in an HDF5 file: the group "Map Data" with "Number" and one group "Coverage<i>" per
// coverage, each with its header ("Name", "ReadAs" = "Coverage", "GUID", "DefaultElev", "Id",
// "Visible") and six feature groups of parallel arrays, one row per point, node, arc, vertex, arc
// member and polygon loop member. A feature group without rows has no arrays.
#include <hdf5.h>

#include <string>

class coveragerec;

// Writes "Map Data" with the count coverages from first on; nothing for a count below 1. A coverage
// that fails is warned about and the next one written. -1 when "Map Data" itself failed.
int feWriteMapDataHdf5(hid_t parent, coveragerec* first, int count, int compression);
// The coverage into a new group of that name; writeMaterials adds each polygon's material id. -1
// after the warning "Error writing a map coverage"; what was written stays.
int feWriteCoverageHdf5(hid_t parent, coveragerec* coverage, const std::string& groupName, int compression,
                        bool writeMaterials);
