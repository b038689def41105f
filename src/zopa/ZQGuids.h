#pragma once
// GUIDs in ZOPA files as their 36-character text (lower-case, 8-4-4-4-12, no braces): one in the
// single-string dataset "GUID" below an object's group, or a list as a fixed-length string list.
#include <hdf5.h>

#include <vector>

#include "platform/Guid.h"

// The writer's status; throws ZQFileError.
int zqWriteGuid(hid_t loc, const Guid& guid);
// The read's status; -1 when the stored text is empty (guid untouched); throws like zqReadString.
// A stored text that is not a GUID reads as the all-zero GUID.
int zqReadGuid(hid_t loc, Guid* guid);
// 1 written, 0 for an empty list (nothing written); throws ZQFileError when the list is not written.
int zqWriteGuidList(hid_t loc, const char* name, const std::vector<Guid>& guids);
// Replaces the list; -1 when the strings can't be read (list emptied), else their read's status.
int zqReadGuidList(hid_t loc, const char* name, std::vector<Guid>* guids);
