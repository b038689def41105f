#pragma once
// The "TPROGS" group of the project file, under the borehole module's group: the materials, the
// run settings and the three chains ("[3]" arrays and 3 x n x n layers in the order strike, dip,
// vertical). Library failures throw ZQFileError or ZQOtherError to the project writer and reader.
#include <hdf5.h>

// Writes the group when a simulation exists; the compression goes to every array writer that takes one.
void tpWriteHdf5Data(hid_t parent, int compression);
// Reads the group when it is there, replacing the current simulation; without it nothing changes.
void tpReadHdf5Data(hid_t parent);
