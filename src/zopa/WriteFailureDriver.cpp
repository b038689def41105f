/*
 * An HDF5 file driver over POSIX calls that tells the library a write, flush, truncate or close
 * succeeded even when it failed, and keeps the error aside. The first failure of a file goes into
 * a table keyed by file name, where xfiTakeFileFailure collects it. From then on the file's writes
 * are dropped, while its sizes move on as if they had happened. The calls that change a file go
 * through a replaceable table of functions; opening and reading do not.
 */
#include "zopa/WriteFailureDriver.h"

#include <H5FDpublic.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>

namespace {

constexpr XfFileOps kSystemOps{::pwrite, ::ftruncate, ::fsync, ::close};
XfFileOps ops = kSystemOps;

struct Failures {
  std::mutex lock;
  std::map<std::string, int> byName;  // first errno of each file that failed
};

Failures& failures() {
  static Failures table;
  return table;
}

void recordFailure(const std::string& name, int error) {
  std::lock_guard guard(failures().lock);
  // emplace leaves an existing entry alone, so the first error wins. An errno of 0 is stored as
  // EIO, because xfiTakeFileFailure returns 0 for no failure.
  failures().byName.emplace(name, error ? error : EIO);
}

// HDF5 places the public part first and the driver's own fields after it.
struct DriverFile {
  // Must stay the first member: the library only holds a pointer to it, and self() casts that
  // pointer back to the whole DriverFile.
  H5FD_t pub;
  int fd = -1;
  haddr_t eoa = 0;
  haddr_t eof = 0;
  dev_t device = 0;
  ino_t inode = 0;
  bool writable = false;
  bool failed = false;  // a write was lost: later writes go nowhere, the file is already spoilt
  std::string name;
};

DriverFile* self(H5FD_t* file) { return reinterpret_cast<DriverFile*>(file); }
const DriverFile* self(const H5FD_t* file) { return reinterpret_cast<const DriverFile*>(file); }

// Retried while a signal interrupts it. A close is not: Linux has released the descriptor then.
template <typename Call>
int retried(Call call) {
  int result;
  // Fits only calls that return 0 on success; pwrite returns a byte count and has its own loop.
  while ((result = call()) != 0 && errno == EINTR) {
  }
  return result;
}

void fail(DriverFile* file) {
  // Reads errno, so no other call may come between the failing one and this.
  if (!file->failed) recordFailure(file->name, errno);
  file->failed = true;
}

H5FD_t* openFile(const char* name, unsigned flags, hid_t, haddr_t) {
  int mode = (flags & H5F_ACC_RDWR) ? O_RDWR : O_RDONLY;
  if (flags & H5F_ACC_TRUNC) mode |= O_TRUNC;
  if (flags & H5F_ACC_CREAT) mode |= O_CREAT;
  if (flags & H5F_ACC_EXCL) mode |= O_EXCL;
  const int fd = ::open(name, mode | O_CLOEXEC, 0666);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    // The library first opens without creating, to learn whether the file is open already.
    if (flags & H5F_ACC_CREAT) recordFailure(name, errno);
    // Comes after the failure is recorded, since close may overwrite errno.
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  auto* file = new DriverFile{};
  file->fd = fd;
  file->eof = static_cast<haddr_t>(status.st_size);
  file->device = status.st_dev;
  file->inode = status.st_ino;
  file->writable = (flags & H5F_ACC_RDWR) != 0;
  file->name = name;
  return &file->pub;
}

// A descriptor opened read-only has no written data to lose, so its close result is ignored. The
// name is needed by fail(), so the record is deleted last.
herr_t closeFile(H5FD_t* handle) {
  DriverFile* file = self(handle);
  if (!file->writable)
    ::close(file->fd);
  else if (ops.close(file->fd) != 0 && errno != EINTR)
    fail(file);
  delete file;
  return 0;
}

// Orders by device and inode rather than by name, so two paths to one file compare equal and the
// library can see that it is already open.
int compareFiles(const H5FD_t* a, const H5FD_t* b) {
  const DriverFile* x = self(a);
  const DriverFile* y = self(b);
  if (x->device != y->device) return x->device < y->device ? -1 : 1;
  if (x->inode != y->inode) return x->inode < y->inode ? -1 : 1;
  return 0;
}

herr_t queryFeatures(const H5FD_t*, unsigned long* flags) {
  *flags = H5FD_FEAT_AGGREGATE_METADATA | H5FD_FEAT_ACCUMULATE_METADATA | H5FD_FEAT_DATA_SIEVE |
           H5FD_FEAT_AGGREGATE_SMALLDATA;
  return 0;
}

haddr_t getEoa(const H5FD_t* file, H5FD_mem_t) { return self(file)->eoa; }

herr_t setEoa(H5FD_t* file, H5FD_mem_t, haddr_t address) {
  self(file)->eoa = address;
  return 0;
}

haddr_t getEof(const H5FD_t* file, H5FD_mem_t) { return self(file)->eof; }

// Hands out a pointer into the DriverFile, not a copy of the descriptor, so it is valid only until
// closeFile.
herr_t getHandle(H5FD_t* file, hid_t, void** handle) {
  *handle = &self(file)->fd;
  return 0;
}

// Bytes past the end of the file read as zeros, as the library expects of every driver.
herr_t readBytes(H5FD_t* handle, H5FD_mem_t, hid_t, haddr_t address, size_t size, void* buffer) {
  DriverFile* file = self(handle);
  auto* bytes = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    const ssize_t got = ::pread(file->fd, bytes, size, static_cast<off_t>(address));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    // In a 100-byte file, a read of 50 bytes at 80 gets 20 bytes, then 0, and the remaining 30 are
    // zeroed here.
    if (got == 0) {
      std::memset(bytes, 0, size);
      break;
    }
    bytes += got;
    address += static_cast<haddr_t>(got);
    size -= static_cast<size_t>(got);
  }
  return 0;
}

herr_t writeBytes(H5FD_t* handle, H5FD_mem_t, hid_t, haddr_t address, size_t size, const void* buffer) {
  DriverFile* file = self(handle);
  // Taken before the loop, which moves address and size forward.
  const haddr_t end = address + size;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  while (size > 0 && !file->failed) {
    const ssize_t put = ops.pwrite(file->fd, bytes, size, static_cast<off_t>(address));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that stores nothing sets no errno, so one is supplied for fail() to record.
      if (put == 0) errno = ENOSPC;
      fail(file);
      break;
    }
    bytes += put;
    address += static_cast<haddr_t>(put);
    size -= static_cast<size_t>(put);
  }
  // Grows even when the bytes were lost, so that the library finds the end of file it expects.
  if (end > file->eof) file->eof = end;
  return 0;
}

herr_t flushFile(H5FD_t* handle, hid_t, hbool_t closing) {
  DriverFile* file = self(handle);
  // Data is forced to disk only on the closing flush; others pass without a system call, as writes
  // are not buffered here.
  if (closing && file->writable && !file->failed && retried([&] { return ops.fsync(file->fd); }) != 0)
    fail(file);
  return 0;
}

herr_t truncateFile(H5FD_t* handle, hid_t, hbool_t) {
  DriverFile* file = self(handle);
  // eoa is the end of the space the library has allocated, eof the end of the file; the file is
  // cut or extended until they agree.
  if (file->eoa == file->eof) return 0;
  if (!file->failed && retried([&] { return ops.ftruncate(file->fd, static_cast<off_t>(file->eoa)); }) != 0)
    fail(file);
  file->eof = file->eoa;
  return 0;
}

H5FD_class_t driverClass() {
  H5FD_class_t c{};
  c.name = "zelt_write_failure";
  // Addresses are cast to off_t, which is signed, so the upper half of haddr_t's range is
  // excluded.
  c.maxaddr = static_cast<haddr_t>(INT64_MAX);
  c.fc_degree = H5F_CLOSE_WEAK;
  c.open = openFile;
  c.close = closeFile;
  c.cmp = compareFiles;
  c.query = queryFeatures;
  c.get_eoa = getEoa;
  c.set_eoa = setEoa;
  c.get_eof = getEof;
  c.get_handle = getHandle;
  c.read = readBytes;
  c.write = writeBytes;
  c.flush = flushFile;
  c.truncate = truncateFile;
  // The macro is a brace initializer and cannot be assigned to the member array, hence the detour
  // through a local one.
  const H5FD_mem_t map[] = H5FD_FLMAP_DICHOTOMY;
  std::copy(std::begin(map), std::end(map), c.fl_map);
  return c;
}

}  // namespace

// Registered again after the library was closed and reopened.
hid_t xfiWriteFailureDriver() {
  static const H5FD_class_t cls = driverClass();
  static hid_t id = -1;
  if (id < 0 || H5Iis_valid(id) <= 0) id = H5FDregister(&cls);
  return id;
}

// The caller closes the returned list.
hid_t xfiWriteFailureAccess() {
  const hid_t access = H5Pcreate(H5P_FILE_ACCESS);
  if (access >= 0 && H5Pset_driver(access, xfiWriteFailureDriver(), nullptr) < 0) {
    H5Pclose(access);
    return -1;
  }
  return access;
}

// Removes the entry, so a second call returns 0 until the file fails again. The name must be
// spelled as it was when the file was opened.
int xfiTakeFileFailure(const std::string& name) {
  std::lock_guard guard(failures().lock);
  const auto found = failures().byName.find(name);
  if (found == failures().byName.end()) return 0;
  const int error = found->second;
  failures().byName.erase(found);
  return error;
}

// Copies the table, so the replacement need not outlive the call; null restores the system calls.
// Files already open are affected too, as ops is consulted at each call.
void xfiSetFileOps(const XfFileOps* replacement) { ops = replacement ? *replacement : kSystemOps; }
