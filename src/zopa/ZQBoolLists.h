#pragma once
// Bool lists packed eight to a byte (bool i is bit i mod 8 of byte i / 8, least significant first;
// spare bits 0) in an extendable unsigned-char dataset carrying the int attribute "Num bools".
#include <hdf5.h>

#include <vector>

// 1 for an empty list (nothing written); else the status of writing "Num bools". Throws ZQFileError.
int zqWriteBoolList(hid_t loc, const char* name, const std::vector<bool>& bools, int deflate);
// Appends the bools after the first `stored` ones, rewriting only the bytes they touch and raising
// "Num bools" when it grows. The last status; never throws.
int zqAppendBoolList(hid_t loc, const char* name, int stored, const std::vector<bool>& bools);
// Replaces the list with the stored bools. 1, or -1 on any failure (never throws).
int zqReadBoolList(hid_t loc, const char* name, std::vector<bool>* bools);
