#pragma once
// Strings in ZOPA files: one string, lists of strings as fixed-length string datasets (width = the
// longest item + 1, each element padded with spaces after its terminator) and as variable-length
// string datasets that can grow.
#include <hdf5.h>

#include <string>
#include <vector>

// The writer's status; throws ZQFileError.
int zqWriteString(hid_t loc, const char* name, const std::string& text);
// The read's status; -1 when the stored length is 0 or less (text untouched); throws ZQFileError when
// the dataset is missing, unreadable or holds other than exactly one string.
int zqReadString(hid_t loc, const char* name, std::string* text);

// 1 written; 0 when the list is empty (nothing written) or the write fails. Never throws.
int zqWriteStringList(hid_t loc, const char* name, const std::vector<std::string>& list);
// As zqWriteStringList for writers whose every write must reach the file: 1 written, 0 for an
// empty list (nothing written); throws ZQFileError when the list is not written.
int zqWriteStringListChecked(hid_t loc, const char* name, const std::vector<std::string>& list);
// Reads fixed- or variable-length strings into the emptied list: the read's status (0 for the
// variable-length form); -1 when there is no string or they have length 0; a negative status when
// the datatype can't be examined; throws ZQFileError when a fixed-length dataset can't be read.
int zqReadStringList(hid_t loc, const char* name, std::vector<std::string>* list);

// 0 written; -1 when the list or the name is empty, or on any failure.
int zqWriteVarStringList(hid_t loc, const char* name, const std::vector<std::string>& list);
// Appends the strings to the list: 0; -1 on any failure.
int zqReadVarStringList(hid_t loc, const char* name, std::vector<std::string>* list);
// An empty, unlimited variable-length string dataset: 0, or -1.
int zqCreateVarStringDataset(hid_t loc, const char* name, int chunkSize);
// The write's status; -4304 when the dataset is not a simple 1-D string dataset or cannot grow.
int zqAppendVarStrings(hid_t loc, const char* name, const std::vector<std::string>& list);
// Writes at an offset, growing the dataset to fit: the write's status, or -1 on any failure.
int zqWriteVarStringsAt(hid_t loc, const char* name, int offset, const std::vector<std::string>& list);
