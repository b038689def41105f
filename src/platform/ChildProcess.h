#pragma once
// Outside programs as child processes. A program always starts from an argument list, never
// through a shell, so no text from a project or a user can change what is run. The child leads
// a process group of its own, so that stopping it also stops what it started. Qt-free; backed by
// posix_spawn.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

struct ChildStart {
  std::vector<std::string> arguments;  // arguments[0] is the program
  std::string workingFolder;           // empty: the program's current folder
  bool shareStreams = false;           // the child uses this program's standard streams, no pipes
};

// A child whose standard input, output and error are pipes held by this object. Reading, writing,
// waiting and killing may happen on different threads.
class ChildProcess {
 public:
  enum Stream { Output = 1, Error = 2 };

  ChildProcess() = default;
  // Kills a child that still runs, reaps it and closes the pipes.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts the child. On failure returns false with the reason in error and keeps nothing open.
  bool start(const ChildStart& start, std::string& error);
  // The child's process id; -1 before a start.
  int pid() const { return pid_; }

  // Reads at most size bytes of one stream, waiting at most timeoutMs for them. Returns the count
  // read, 0 when nothing came in time, -1 at the end of the stream (or when it is closed).
  int read(Stream stream, char* buffer, int size, int timeoutMs);
  // Writes the whole text to the child's standard input; false when the pipe is missing or broken.
  bool writeInput(const std::string& text);

  // Blocks until the child has ended, reaps it and returns its exit code (128 + signal number when a
  // signal ended it); -1 when no child was started.
  int waitForExit();
  bool hasExited() const { return exited_; }
  // Without blocking: true, with the child reaped, once it has ended; false while it runs or when
  // no child was started.
  bool pollExit();
  // Kills the child's process group unless the child has already been reaped.
  void kill();
  // Closes the parent's ends of the three pipes.
  void closePipes();

 private:
  int pid_ = -1;
  int inputWrite_ = -1;
  int outputRead_ = -1;
  int errorRead_ = -1;
  std::atomic<bool> exited_{false};
  int exitCode_ = -1;
  std::mutex reapMutex_;  // kill() never signals a process id that has already been reaped
};

// Kills the process (and the group it leads, if any) by its id. False when it cannot be signalled.
bool KillProcessById(int pid);

// Starts a program that shares this program's standard streams. With wait, returns once it has
// ended and stores its exit code; without, the child is reaped in the background. False, with the
// reason in error, when it cannot start.
bool StartProgram(const ChildStart& start, bool wait, int* exitCode, std::string& error);
