#pragma once
// HDF5 1.10 allocates the first chunk of an object header as large as the header's prefix claims
// before it reads a byte of it, so a damaged prefix makes a mere look at the object (H5Oget_info,
// H5Oopen) ask for gigabytes. Members found by walking a group are checked here first: the prefix
// is read from the file directly and its claim compared with the file's size.
#include <hdf5.h>

// Whether the object the group's link of that index (by name, increasing) names has a header whose
// first chunk and its continuations fit in its file. True for soft and external links, for files
// open for writing and for files whose bytes this check cannot reach; false for a header that
// claims more than the file holds or cannot be read.
bool xfiMemberHeaderFits(hid_t group, hsize_t index);
// The same for the member of that name; true when there is none.
bool xfiNamedMemberHeaderFits(hid_t group, const char* name);
// The names of an older group's members lie in a local heap that the library allocates as large as
// its prefix claims before looking a name up: whether the open group's heap fits in its file (true
// for groups without one and where the check cannot reach the file's bytes).
bool xfiGroupHeapFits(hid_t group);
