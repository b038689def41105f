#pragma once
// The palette list in a project file: the group "Color Palettes" under the file's root, one group
// per palette ("Palette1", "Palette2", ...) with its name, use-values flag, values and packed
// colours. The current palette and a values palette's minimum and maximum are not stored.
#include <hdf5.h>

// Writes the list under the location (nothing with an empty list); arrays of 50 values or more are
// compressed at the level given. Throws ZQFileError when HDF5 fails.
void paWriteHdf5Palettes(hid_t location, int compression);
// Merges the stored palettes into the list; older palettes of the names read are replaced and the
// current index is kept. Nothing when the location has no "Color Palettes". A values palette spans
// its smallest to its largest value. Throws ZQFileError when HDF5 fails; palettes appended before
// the failure stay.
void paReadHdf5Palettes(hid_t location);
