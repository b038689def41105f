#pragma once
// Reads of datasets stored in deflated chunks check each stored chunk first. HDF5 1.10 takes a chunk
// of whatever size its stream inflates to and then copies a whole chunk out of it, so a damaged file
// whose chunk shape no longer matches its data makes the library read past its own buffer; the
// library cannot be given another deflate filter, so the chunks a read touches are inflated here
// first, and a chunk that does not inflate to exactly one chunk's bytes refuses the read.
#include <hdf5.h>

// H5Dread, after that check of the chunks the file selection touches; -1 when one is damaged. A
// box read into memory of the stored type inflates its chunks here once, in place of the library.
herr_t xfiReadDataset(hid_t dataset, hid_t memType, hid_t memSpace, hid_t fileSpace, void* values);
