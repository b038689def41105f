#include "core/launch/RedirectPipe.h"

#include <algorithm>
#include <chrono>

namespace {

// How often a reader waiting for the owner looks whether the launcher is being stopped.
constexpr std::chrono::milliseconds kOwnerWaitSlice{50};
// The longest line handed on; more text without a line feed goes on as further lines.
constexpr std::size_t kLongestLine = 64 * 1024;

}  // namespace

CRedirectPipe::~CRedirectPipe() { TerminateChildProcess(); }

bool CRedirectPipe::TakeLine(RedirectLine& line) {
  {
    std::lock_guard lock(listLock_);
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    ++linesTaken_;
  }
  lineTaken_.notify_all();
  return true;
}

void CRedirectPipe::OnChildStarted(const std::string&) { Notify(REDIRECT_STARTED); }

void CRedirectPipe::OnChildStdOut(const std::string& text) { AppendText(pendingOutput_, text, false); }

void CRedirectPipe::OnChildStdErr(const std::string& text) { AppendText(pendingError_, text, true); }

void CRedirectPipe::OnChildTerminate() {
  // The readers have ended, so the pending texts are ours now.
  if (!pendingOutput_.empty()) DeliverLine(std::move(pendingOutput_), false);
  if (!pendingError_.empty()) DeliverLine(std::move(pendingError_), true);
  pendingOutput_.clear();
  pendingError_.clear();
  Notify(REDIRECT_ENDED);
}

void CRedirectPipe::AppendText(std::string& pending, const std::string& text, bool fromErrorStream) {
  pending += text;
  size_t start = 0;
  for (size_t feed = pending.find('\n'); feed != std::string::npos; feed = pending.find('\n', start)) {
    DeliverLine(pending.substr(start, feed - start), fromErrorStream);
    start = feed + 1;
  }
  pending.erase(0, start);
  // Output without line feeds (binary output) is shown in pieces, not gathered without end.
  while (pending.size() >= kLongestLine) {
    DeliverLine(pending.substr(0, kLongestLine), fromErrorStream);
    pending.erase(0, kLongestLine);
  }
}

void CRedirectPipe::DeliverLine(std::string line, bool fromErrorStream) {
  if (!owner_) return;
  std::replace(line.begin(), line.end(), '\r', ' ');
  unsigned long long number = 0;
  {
    std::lock_guard order(deliverLock_);
    {
      std::lock_guard lock(listLock_);
      lines_.push_back({std::move(line), fromErrorStream});
      number = ++linesAdded_;
    }
    Notify(fromErrorStream ? REDIRECT_ERROR_LINE : REDIRECT_OUTPUT_LINE);
  }
  // The owner's own thread cannot wait for itself; a reader waits until its line has been taken.
  if (!IsLauncherThread()) return;
  std::unique_lock lock(listLock_);
  while (linesTaken_ < number && !StopRequested()) lineTaken_.wait_for(lock, kOwnerWaitSlice);
}

void CRedirectPipe::Notify(ERedirectEvent event) {
  if (owner_) owner_->OnRedirectNotify(message_, event);
}
