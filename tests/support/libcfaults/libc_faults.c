// The fault layer of LibcFaults.h. The C library's own stdio writes never pass through a library
// found before it, so a stream opened for writing while armed is rebuilt on a descriptor of its own
// with fopencookie, whose blocks and close pass through here. The C++ library's file streams write
// through the descriptor of their stream themselves, so their streams stay as the C library makes
// them and their writes are counted as plain writes.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int armed;
static long count;
static long failAt = -1;
static int fromThenOn;
static int failError = EIO;
static int killThere;

// Descriptors written while armed, whose close is an operation too.
enum { kTrackedDescriptors = 4096 };
static unsigned char written[kTrackedDescriptors];

// The next definition of the function after this library's: the C library's, or a sanitizer's.
#define REAL(name, result, arguments)       \
  static result(*real_##name) arguments;    \
  if (!real_##name) *(void**)&real_##name = dlsym(RTLD_NEXT, #name)

void zeltLibcFaultsArm(long at, int fromThen, int error, int kill) {
  count = 0;
  failAt = at;
  fromThenOn = fromThen;
  failError = error;
  killThere = kill;
  memset(written, 0, sizeof written);
  __atomic_store_n(&armed, 1, __ATOMIC_SEQ_CST);
}

void zeltLibcFaultsDisarm(void) { __atomic_store_n(&armed, 0, __ATOMIC_SEQ_CST); }

long zeltLibcFaultsCount(void) { return __atomic_load_n(&count, __ATOMIC_SEQ_CST); }

// Counts one operation; true (errno set) when it is to fail.
static int fails(void) {
  if (!__atomic_load_n(&armed, __ATOMIC_SEQ_CST)) return 0;
  const long n = __atomic_fetch_add(&count, 1, __ATOMIC_SEQ_CST);
  if (failAt < 0 || n < failAt || (n > failAt && !fromThenOn)) return 0;
  if (killThere) raise(SIGKILL);
  errno = failError;
  return 1;
}

static void markWritten(int fd) {
  if (__atomic_load_n(&armed, __ATOMIC_SEQ_CST) && fd >= 0 && fd < kTrackedDescriptors) written[fd] = 1;
}

ssize_t write(int fd, const void* bytes, size_t size) {
  REAL(write, ssize_t, (int, const void*, size_t));
  markWritten(fd);
  return fails() ? -1 : real_write(fd, bytes, size);
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  REAL(pwrite, ssize_t, (int, const void*, size_t, off_t));
  markWritten(fd);
  return fails() ? -1 : real_pwrite(fd, bytes, size, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t offset) {
  REAL(pwrite64, ssize_t, (int, const void*, size_t, off64_t));
  markWritten(fd);
  return fails() ? -1 : real_pwrite64(fd, bytes, size, offset);
}

int fsync(int fd) {
  REAL(fsync, int, (int));
  return fails() ? -1 : real_fsync(fd);
}

int fdatasync(int fd) {
  REAL(fdatasync, int, (int));
  return fails() ? -1 : real_fdatasync(fd);
}

int rename(const char* from, const char* to) {
  REAL(rename, int, (const char*, const char*));
  return fails() ? -1 : real_rename(from, to);
}

// A close that fails has still released the descriptor, as the system's does.
int close(int fd) {
  REAL(close, int, (int));
  const int tracked = fd >= 0 && fd < kTrackedDescriptors && written[fd];
  if (tracked) written[fd] = 0;
  const int failed = tracked && fails();
  const int error = errno;
  const int result = real_close(fd);
  if (failed) errno = error;
  return failed ? -1 : result;
}

static ssize_t cookieRead(void* cookie, char* bytes, size_t size) { return read(*(int*)cookie, bytes, size); }

static ssize_t cookieWrite(void* cookie, const char* bytes, size_t size) {
  REAL(write, ssize_t, (int, const void*, size_t));
  if (fails()) return -1;
  size_t done = 0;
  while (done < size) {
    const ssize_t n = real_write(*(int*)cookie, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return done > 0 ? (ssize_t)done : -1;
    done += (size_t)n;
  }
  return (ssize_t)done;
}

static int cookieSeek(void* cookie, off64_t* offset, int whence) {
  const off64_t at = lseek64(*(int*)cookie, *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

static int cookieClose(void* cookie) {
  REAL(close, int, (int));
  const int fd = *(int*)cookie;
  free(cookie);
  const int failed = fails();
  const int error = errno;
  const int result = real_close(fd);
  if (failed) errno = error;
  return failed ? -1 : result;
}

// The open flags of an fopen mode; -1 for a mode that only reads.
static int writeFlags(const char* mode) {
  int flags = strchr(mode, '+') ? O_RDWR : O_WRONLY;
  if (mode[0] == 'w')
    flags |= O_CREAT | O_TRUNC;
  else if (mode[0] == 'a')
    flags |= O_CREAT | O_APPEND;
  else if (!strchr(mode, '+'))
    return -1;
  if (strchr(mode, 'x')) flags |= O_EXCL;
  if (strchr(mode, 'e')) flags |= O_CLOEXEC;
  return flags;
}

static int calledFromCppStreams(void) {
  void* frames[6];
  const int depth = backtrace(frames, 6);
  for (int i = 1; i < depth; ++i) {
    Dl_info info;
    if (dladdr(frames[i], &info) && info.dli_fname && strstr(info.dli_fname, "libstdc++")) return 1;
  }
  return 0;
}

static FILE* openStream(const char* path, const char* mode, FILE* (*realOpen)(const char*, const char*)) {
  const int flags = writeFlags(mode);
  if (!__atomic_load_n(&armed, __ATOMIC_SEQ_CST) || flags < 0 || calledFromCppStreams()) return realOpen(path, mode);
  int* cookie = malloc(sizeof *cookie);
  if (!cookie) return NULL;
  *cookie = open(path, flags, 0666);
  if (*cookie < 0) {
    free(cookie);
    return NULL;
  }
  const cookie_io_functions_t functions = {cookieRead, cookieWrite, cookieSeek, cookieClose};
  FILE* stream = fopencookie(cookie, mode, functions);
  if (!stream) {
    REAL(close, int, (int));
    real_close(*cookie);
    free(cookie);
  }
  return stream;
}

FILE* fopen(const char* path, const char* mode) {
  REAL(fopen, FILE*, (const char*, const char*));
  return openStream(path, mode, real_fopen);
}

FILE* fopen64(const char* path, const char* mode) {
  REAL(fopen64, FILE*, (const char*, const char*));
  return openStream(path, mode, real_fopen64);
}

// A stream made on a descriptor opened for writing is rebuilt the same way, on that descriptor.
FILE* fdopen(int fd, const char* mode) {
  REAL(fdopen, FILE*, (int, const char*));
  if (!__atomic_load_n(&armed, __ATOMIC_SEQ_CST) || writeFlags(mode) < 0 || calledFromCppStreams())
    return real_fdopen(fd, mode);
  int* cookie = malloc(sizeof *cookie);
  if (!cookie) return NULL;
  *cookie = fd;
  const cookie_io_functions_t functions = {cookieRead, cookieWrite, cookieSeek, cookieClose};
  FILE* stream = fopencookie(cookie, mode, functions);
  if (!stream) free(cookie);
  return stream;
}
