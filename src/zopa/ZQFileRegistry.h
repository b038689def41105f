#pragma once
// The open-file registry: many writers share one open ZOPA file, and the file closes when the last
// of them lets go. Files are registered under their canonical path, so two spellings of one path
// reach one open file. Process-wide and unguarded.
#include <hdf5.h>

#include <string>

// 1 when an open file of that name was reused (overwrite is then ignored and nothing is truncated),
// else the create's identifier; throws ZQFileError when the create fails.
hid_t zqCreateFile(const std::string& name, hid_t* fileId, bool overwrite);
// 1 when reused (whatever read-only asks), else the open's status unchanged; never throws
// (-4001 not an HDF5 file, -4002 not a ZOPA file).
hid_t zqOpenFile(const std::string& name, hid_t* fileId, bool readOnly);
// 1, or the close's status when the file is really closed; throws ZQFileError when that is negative.
// An id the registry does not hold is left open.
int zqCloseFile(hid_t fileId);
// True and the id when the name is registered; the id is untouched otherwise.
bool zqFindOpenFile(const std::string& name, hid_t* fileId);
// Closes every registered file, empties the registry and restarts HDF5; the status of the restart.
// This is the registry's reset routine.
int zqCloseAllFiles();
// The same, called to give HDF5's memory back after a large write (a working copy written back).
int zqResetLibrary();

void zqRegisterFile(const std::string& name, hid_t fileId);
int zqReleaseFile(hid_t fileId);

// The keep-files-open switch, on from start-up; off, the file operations are the plain ones.
void zqSetKeepFilesOpen(bool on);
bool zqKeepFilesOpen();
