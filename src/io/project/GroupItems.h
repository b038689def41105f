#pragma once
// Small items of the project file's groups: whether an item exists, one-value int items, and the
// extent check that every count read from the file passes before anything is allocated for it.
#include <hdf5.h>

#include <vector>

bool daiHasItem(hid_t location, const char* name);
// Throws ZQFileError.
void daiWriteIntItem(hid_t location, const char* name, int value);
// The item's first value; the fallback when the item is missing. Throws ZQFileError when it exists
// but cannot be read.
int daiReadIntItem(hid_t location, const char* name, int fallback);
// True when the dataset at path is a simple two-dimensional array of rows x columns.
bool daiExtentIs(hid_t location, const char* path, int rows, int columns);
// Reads the int array only when it holds exactly n values (one per node, point or element); the
// list stays empty otherwise. Throws ZQFileError when it cannot be read.
void daiReadIntColumn(hid_t location, const char* name, int n, std::vector<int>& values);
