#pragma once
// The HDF5 file driver of the files the program creates and opens (one driver for all, so that the
// library knows a file opened twice for the same): plain POSIX reads and writes, except that a
// failed write, truncate, sync or close of a writable file is kept by the driver instead of being
// handed to the library. HDF5 writes its metadata cache and sieve buffer while closing, and a failure there would
// leave its file list in a state that its own shutdown trips over; so the library always sees
// success, goes on writing into a file that is already lost, and the caller asks the driver
// afterwards, by file name, whether every byte reached the disk. A writable file's last flush at
// close syncs it to the disk. The driver keeps no lock: the program locks its project files itself.
#include <hdf5.h>
#include <sys/types.h>

#include <string>

// A new file access property list for the driver; the caller closes it.
hid_t xfiWriteFailureAccess();
// The driver's identifier, as H5Pget_driver gives it for a file opened through it.
hid_t xfiWriteFailureDriver();

// The errno of the first failure in the file of that name (as given to the library; an open that
// failed counts), 0 for none; the driver forgets it.
int xfiTakeFileFailure(const std::string& name);

// The system calls the driver writes writable files with; a test replaces them to inject faults.
struct XfFileOps {
  ssize_t (*pwrite)(int fd, const void* buffer, size_t size, off_t offset);
  int (*ftruncate)(int fd, off_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
};
// Null restores the system's own calls.
void xfiSetFileOps(const XfFileOps* ops);
