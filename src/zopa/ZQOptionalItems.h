#pragma once
// Members that a group may or may not hold, for readers that keep their defaults for what a file
// lacks, and the one-value datasets and owned groups their writers make. All throw ZQFileError
// when a member is there but cannot be read or written.
#include <hdf5.h>

#include <string>

#include "zopa/H5Handle.h"

bool zqHasDataset(hid_t loc, const char* name);
// The number of values of the dataset; 0 when it is missing.
int zqArraySizeIfPresent(hid_t loc, const char* name);
void zqWriteOneInt(hid_t loc, const char* name, int value, int compression);
// The dataset's first value into value when the dataset is there; whether it was.
bool zqReadOneIntIfPresent(hid_t loc, const char* name, int& value);
bool zqReadStringIfPresent(hid_t loc, const char* name, std::string& text);
// The member group, or an invalid handle when it cannot be opened.
H5Handle zqOpenGroupIfPresent(hid_t loc, const char* name);
H5Handle zqCreateOwnedGroup(hid_t loc, const char* name);
