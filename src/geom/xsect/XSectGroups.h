#pragma once
// Cross sections in HDF5 project files: the group "XSects" holds one group "XSect" + k per section
// (its name, GUID, one triangle-list group "Layer" + i per layer, the layers' materials, centroid and
// visibility) and, after them, "XSect Type" with every section's source kind.
#include <hdf5.h>

// Writes every section into the open "XSects" group. Library failures throw ZQFileError. True.
bool daiWriteHdf5XSects(hid_t group, int compression);
// Creates the sections of the open "XSects" group; false when "XSect Type" is missing.
bool daiReadHdf5XSects(hid_t group);
