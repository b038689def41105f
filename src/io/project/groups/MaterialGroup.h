#pragma once
// The material list in the project file: the group "Material" with parallel arrays of the
// materials' names, ids, fill patterns and packed colours, and a sub-group "MODFLOW" with eight
// hydraulic properties per material.
#include <hdf5.h>

// Writes the list into the open "Material" group (nothing for an empty list). False when the
// library failed.
bool daiWriteHdf5Materials(hid_t group, int compression);
// Reads the list from the open "Material" group. When merging, materials whose ids already exist
// are replaced or kept as the user answers once (Cancel reads nothing); otherwise they are kept.
// Nothing changes before every array was read. False when the library failed.
bool daiReadHdf5Materials(hid_t group, bool merge);
