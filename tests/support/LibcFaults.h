#pragma once
// A fault-injecting layer between the program and the C library (tests/support/libcfaults): a test
// program linked with zelt_libc_faults finds its write, pwrite, fsync, fdatasync, close, rename and
// fopen before the C library's, in every library it loads. While a LibcFaults lives, each write,
// sync, rename and close of a written descriptor is counted (from 0), streams opened for writing
// count each block stdio hands to the system and their close, and the one the plan names fails with
// the plan's errno, once or from then on, or kills the process there.
#include <cerrno>

extern "C" {
void zeltLibcFaultsArm(long failAt, int fromThenOn, int error, int kill);
void zeltLibcFaultsDisarm(void);
long zeltLibcFaultsCount(void);
}

struct LibcFaultPlan {
  long failAt = -1;  // the operation that fails; -1 for none
  bool fromThenOn = false;
  int error = EIO;
  bool kill = false;  // SIGKILL at that operation instead of a failure
};

class LibcFaults {
 public:
  explicit LibcFaults(LibcFaultPlan plan = {}) {
    zeltLibcFaultsArm(plan.failAt, plan.fromThenOn, plan.error, plan.kill);
  }
  ~LibcFaults() { zeltLibcFaultsDisarm(); }
  LibcFaults(const LibcFaults&) = delete;
  LibcFaults& operator=(const LibcFaults&) = delete;
  // The operations counted so far.
  static long operations() { return zeltLibcFaultsCount(); }
};
