#include "core/launch/Redirect.h"

#include <vector>

namespace {

// The child's output is read in blocks of at most this many bytes.
constexpr int kReadSize = 64 * 1024;
// How long a reader waits for output before it looks at the stop and end flags again.
constexpr int kReadWaitMs = 50;

thread_local bool onLauncherThread = false;

}  // namespace

CRedirect::~CRedirect() { TerminateChildProcess(); }

bool CRedirect::IsLauncherThread() { return onLauncherThread; }

bool CRedirect::StartChildProcess(const CommandLine& command, const std::string& workingFolder) {
  TerminateChildProcess();
  stopRequested_ = false;
  childEnded_ = false;
  exitCode_ = -1;  // a start that fails has no exit code, whatever the run before it gave
  child_ = std::make_unique<ChildProcess>();
  std::string reason;
  if (!child_->start({command.arguments, workingFolder}, reason)) {
    child_.reset();
    OnChildStdOut("Unable to start " + command.Text() + "\n");
    OnChildTerminate();
    return false;
  }
  processId_ = child_->pid();
  running_ = true;
  // Announced before the readers start, so that the owner hears of the start before any line.
  OnChildStarted(command.Text());
  outputReader_ = std::thread(&CRedirect::StdOutThread, this);
  errorReader_ = std::thread(&CRedirect::StdErrThread, this);
  watcher_ = std::thread(&CRedirect::ProcessThread, this);
  return true;
}

bool CRedirect::IsChildRunning() const { return running_ && child_ && !child_->hasExited(); }

bool CRedirect::WriteChildStdIn(const std::string& text) {
  if (!child_ || !running_) return false;
  return child_->writeInput(text);
}

void CRedirect::TerminateChildProcess() {
  if (!watcher_.joinable()) return;
  stopRequested_ = true;
  child_->kill();
  if (IsLauncherThread()) return;
  watcher_.join();
  child_->closePipes();
  running_ = false;
}

void CRedirect::StdOutThread() { ReadStream(ChildProcess::Output); }

void CRedirect::StdErrThread() { ReadStream(ChildProcess::Error); }

void CRedirect::ReadStream(ChildProcess::Stream stream) {
  onLauncherThread = true;
  std::vector<char> buffer(kReadSize);
  for (;;) {
    const int count = child_->read(stream, buffer.data(), kReadSize, kReadWaitMs);
    if (count < 0) return;  // end of the stream
    if (count == 0) {
      // Nothing arrived: the child has ended and its output is drained (only something it left
      // behind still holds the pipe), or the launcher is being stopped.
      if (stopRequested_ || childEnded_) return;
      continue;
    }
    const std::string text(buffer.data(), static_cast<size_t>(count));
    if (stream == ChildProcess::Output)
      OnChildStdOut(text);
    else
      OnChildStdErr(text);
  }
}

void CRedirect::ProcessThread() {
  onLauncherThread = true;
  exitCode_ = child_->waitForExit();
  childEnded_ = true;
  // The end is announced only after both streams are drained, so every line comes before it.
  outputReader_.join();
  errorReader_.join();
  running_ = false;
  OnChildTerminate();
}
