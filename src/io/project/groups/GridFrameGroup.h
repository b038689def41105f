#pragma once
// The group "Gridframe" of the project file: the grid frame's GUID, origin, lengths, angle and line.
#include <hdf5.h>

// Writes the frame into the open group when its explorer item exists; true.
bool daiWriteHdf5GridFrame(int compression, hid_t group);
// Makes the frame (replacing one there is) from the items the group holds; true.
bool daiReadHdf5GridFrame(hid_t group);
