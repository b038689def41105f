#pragma once
// A fault-injecting layer under the files the program creates: while an InjectedFaults lives, the
// file driver's writes, truncates, syncs and closes are counted (from 0), and the one the plan names
// fails with the plan's errno, once or from then on, or kills the process there.
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "zopa/WriteFailureDriver.h"

struct FaultPlan {
  long failAt = -1;         // the operation that fails; -1 for none
  bool fromThenOn = false;  // every later operation fails too
  int error = EIO;
  bool kill = false;        // SIGKILL at that operation instead of a failure
};

class InjectedFaults {
 public:
  explicit InjectedFaults(FaultPlan plan = {}) {
    state() = {plan, 0};
    xfiSetFileOps(&kOps);
  }
  ~InjectedFaults() { xfiSetFileOps(nullptr); }
  InjectedFaults(const InjectedFaults&) = delete;
  InjectedFaults& operator=(const InjectedFaults&) = delete;
  // The operations counted so far.
  static long operations() { return state().count; }

 private:
  struct State {
    FaultPlan plan;
    long count = 0;
  };
  static State& state() {
    static State current;
    return current;
  }
  static bool fails() {
    State& s = state();
    const long n = s.count++;
    const FaultPlan& plan = s.plan;
    if (plan.failAt < 0 || n < plan.failAt || (n > plan.failAt && !plan.fromThenOn)) return false;
    if (plan.kill) std::raise(SIGKILL);
    errno = plan.error;
    return true;
  }
  static ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    return fails() ? -1 : ::pwrite(fd, bytes, size, offset);
  }
  static int ftruncate(int fd, off_t size) { return fails() ? -1 : ::ftruncate(fd, size); }
  static int fsync(int fd) { return fails() ? -1 : ::fsync(fd); }
  // A close that fails has still released the descriptor, as the system's does.
  static int close(int fd) {
    const bool failed = fails();
    const int error = errno;
    ::close(fd);
    errno = error;
    return failed ? -1 : 0;
  }
  static constexpr XfFileOps kOps{pwrite, ftruncate, fsync, close};
};
