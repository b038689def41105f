#pragma once
// Fixed-length string datasets: arrays of strings of one stored size, and single-string datasets
// such as "File Type" and "Guid".
#include <hdf5.h>

#include <string>

// count slots of length + 1 bytes each; stored as string(length + 1), one chunk of count strings,
// deflated at level 9.
int xfWriteStringArray(hid_t loc, const char* name, int count, int length, const char* data);
// Count and stored size (terminator included): class string (-4201), simple 1-D (-4101).
int xfGetStringArrayInfo(hid_t loc, const char* name, int* count, int* size);
// Class string (-4201); the stored size at most `size`, simple, 1-D, exactly count elements (-4304).
// The buffer receives count slots of the stored size.
int xfReadStringArray(hid_t loc, const char* name, int count, int size, char* buffer);

// One null-terminated string of the text's length + 1 in a dataspace [1], contiguous.
int xfiWriteStringDataset(hid_t loc, const char* name, const std::string& text);
// Simple 1-D (-4101), exactly one element (-4301).
int xfiReadStringDataset(hid_t loc, const char* name, std::string* text);
