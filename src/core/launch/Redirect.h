#pragma once
// CRedirect runs an outside console program (a simulator) as a child process with its standard
// input, output and error on pipes. Two reader threads hand the child's output to OnChildStdOut and
// OnChildStdErr as it arrives; a watcher thread waits for the child's end and then, once the
// readers have drained both streams, calls OnChildTerminate. Derived launchers override the four
// notifications; they run on the launcher's threads and must guard what they share with the owner.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "core/launch/CommandLine.h"
#include "platform/ChildProcess.h"

class CRedirect {
 public:
  CRedirect() = default;
  // Stops the child. A derived launcher must call TerminateChildProcess in its own destructor,
  // because the notifications are its operations and end with it.
  virtual ~CRedirect();
  CRedirect(const CRedirect&) = delete;
  CRedirect& operator=(const CRedirect&) = delete;

  // Starts the program of the command line in the working folder (empty: the current folder).
  // Returns true when the child started. On failure "Unable to start <command line>" reaches
  // OnChildStdOut as one line, followed by OnChildTerminate, so that a run ends either way.
  bool StartChildProcess(const CommandLine& command, const std::string& workingFolder);
  // True from a successful start until the child has ended or been stopped.
  bool IsChildRunning() const;
  // Writes the text, without terminator, to the child's standard input (a prompt's answer is "\n").
  // False when no child is listening or the write failed.
  bool WriteChildStdIn(const std::string& text);
  // Stops the child and its process group, waits for the threads (OnChildTerminate has run when this
  // returns) and closes the pipes. Does nothing when no run was started. Not for the launcher's own
  // threads: called there it only asks the threads to stop.
  void TerminateChildProcess();
  // The child's process id; -1 until a start.
  int ProcessId() const { return processId_; }
  // The child's exit code once it has ended (128 + signal when a signal ended it); -1 before.
  int ExitCode() const { return exitCode_; }

  // True on the launcher's reader and watcher threads.
  static bool IsLauncherThread();

 protected:
  virtual void OnChildStarted(const std::string& commandLine) {}
  virtual void OnChildStdOut(const std::string& text) {}
  virtual void OnChildStdErr(const std::string& text) {}
  virtual void OnChildTerminate() {}
  // True once TerminateChildProcess has asked the threads to stop.
  bool StopRequested() const { return stopRequested_; }

 private:
  void StdOutThread();
  void StdErrThread();
  void ProcessThread();
  void ReadStream(ChildProcess::Stream stream);

  int processId_ = -1;
  std::atomic<int> exitCode_{-1};
  std::unique_ptr<ChildProcess> child_;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> childEnded_{false};
  std::thread outputReader_;
  std::thread errorReader_;
  std::thread watcher_;
};
