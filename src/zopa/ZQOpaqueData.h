#pragma once
// Whole outside files carried inside a ZOPA file: a one-dimensional dataset of one-byte opaque
// elements tagged "Opaque Test Tag", unlimited, chunked by the first block (at most 1,000,000 bytes)
// and deflated at level 9. Bytes move in blocks of at most 1,000,000. Neither copy throws; a failure
// shows the warning quoted in the source with the file's full path and leaves nothing half-copied
// behind (the partial dataset or file is removed).
#include <hdf5.h>

// 0 stored; -1 on failure.
int zqImportOpaqueData(const char* filePath, hid_t loc, const char* name);
// Writes the dataset's bytes to the file, replacing it. 0 written; -1 on failure.
int zqExportOpaqueData(const char* filePath, hid_t loc, const char* name);
