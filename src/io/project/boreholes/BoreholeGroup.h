#pragma once
// The boreholes in the project file's module group "BoreholeModule": parallel arrays, one entry per
// borehole ("GUID", "Name", "Visible", "Water Table Exists", "Water Table Elevations", "Number of
// Contacts"), one per contact of all boreholes in turn ("X/Y/Z Locations", "Material", "HGUID",
// "Horizon ID") and, with sample data, one per sample point, with the sample datasets in "Datasets".
#include <hdf5.h>

#include <functional>
#include <string>

class ETreeItem;
class functionlisttype;

// The sample datasets' group: written into the open "Datasets" group, and read from it with the
// number of values each dataset must hold. Installed by the project files' dataset groups.
struct BoreholeDataSetGroupIO {
  std::function<bool(hid_t group, functionlisttype& datasets, int compression, const std::string& path)> write;
  std::function<bool(hid_t group, functionlisttype& datasets, int values, ETreeItem* parent)> read;
};
void daSetBoreholeDataSetGroupIO(BoreholeDataSetGroupIO io);

// Writes every borehole of the project into the open group; library failures throw ZQFileError.
bool daiWriteHdf5Boreholes(hid_t group, int compression, const std::string& path);
// Creates the group's boreholes after those of the project. False, with the project's boreholes as
// they were, when "GUID" or "Number of Contacts" is missing, an array is unreadable, or the counts
// do not fit the arrays.
bool daiReadHdf5Boreholes(hid_t group);
