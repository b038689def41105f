#pragma once
// The boreholes in the project file's module group "BoreholeModule": parallel arrays, one entry per
// borehole ("GUID", "Name", "Visible", "Water Table Exists", "Water Table Elevations", "Number of
// Contacts"), one per contact of all boreholes in turn ("X/Y/Z Locations", "Material", "HGUID",
// "Horizon ID") and, with sample data, one per sample point, with the sample datasets in "Datasets".
#include <hdf5.h>

#include <string>

struct ProjectWriteContext;

// Writes every borehole of the project into the open group, the sample datasets into its
// "Datasets" group; library failures throw ZQFileError. False when a dataset could not be written.
bool daiWriteHdf5Boreholes(hid_t group, const ProjectWriteContext& context);
// Creates the group's boreholes after those of the project, their cross sections and the sample
// datasets read from the project file at path. False, with the project's boreholes as they were,
// when "GUID" or "Number of Contacts" is missing, an array is unreadable, the counts do not fit the
// arrays, or the sample datasets cannot be read.
bool daiReadHdf5Boreholes(hid_t group, const std::string& path);
