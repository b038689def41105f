#pragma once
// ZOPA files: HDF5 files whose root holds "File Type" = "Zopa" and "File Version" = 1.0.
// Opening, creating and closing a file empties the library's error list and installs its HDF5 error
// handler, so HDF5 failures collect there instead of reaching a console.
#include <hdf5.h>

#include <string>
#include <vector>

// The file identifier (also in fileId), or HDF5's failure. Without overwrite an existing file is
// not replaced. A failed identification write closes the file and returns the failure.
hid_t xfCreateFile(const char* name, hid_t* fileId, bool overwrite);
// The file identifier; -4001 not an HDF5 file; -4002 not a ZOPA file (nothing is left open).
hid_t xfOpenFile(const char* name, bool readOnly, hid_t* fileId);
// Closes every identifier still open in the file, the file among them, after flushing a file open
// for writing. 1; -2 when the open objects can't be counted; the failure of the name or type query;
// -4010 when a flush or a close failed; -4011 when a byte of a file this program created did not
// reach the disk, its errno then in systemError (0 otherwise). Every identifier is closed whatever
// fails.
int xfCloseFile(hid_t fileId, int* systemError = nullptr);

// The name the file holding the object was opened or created under; empty when it has none.
std::string xfiFileName(hid_t loc);

int xfGetFileVersion(hid_t loc, float* version);
int xfGetLibraryVersion(float* version);

struct XfOpenObject {
  hid_t id = -1;
  int type = 0;       // H5I_type_t
  std::string name;   // as H5Iget_name gives it, at most 511 characters
};
// The number of identifiers still open in the file (all kinds), also in count.
int xfGetNumOpenObjects(hid_t fileId, int* count);
// 1; -2 when count differs from the current number; -3 for an identifier of invalid type.
int xfGetOpenObjectInfo(hid_t fileId, int count, std::vector<XfOpenObject>* objects);
