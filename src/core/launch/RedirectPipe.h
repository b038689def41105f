#pragma once
// CRedirectPipe turns the child's output into lines and reports them to its owner window. Each
// stream's text is cut at line feeds; carriage returns inside a line become blanks. Lines wait in a
// list until the owner takes them; a reader thread waits until the owner has taken its line, so the
// owner paces the child's output. What is left without a line feed when the child ends is
// delivered as a last line, and 64 KB without one are delivered as a line of their own.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "core/launch/Redirect.h"
#include "core/launch/RedirectOwner.h"

struct RedirectLine {
  std::string text;
  bool fromErrorStream = false;
};

class CRedirectPipe : public CRedirect {
 public:
  CRedirectPipe() = default;
  ~CRedirectPipe() override;

  // Both are set before StartChildProcess. Without an owner every line is dropped.
  void SetOwner(CRedirectOwner* owner) { owner_ = owner; }
  void SetNotifyMessage(int message) { message_ = message; }

  // Removes the oldest line from the list; false when it is empty. Owners call it once for each
  // line event.
  bool TakeLine(RedirectLine& line);

 protected:
  void OnChildStarted(const std::string& commandLine) override;
  void OnChildStdOut(const std::string& text) override;
  void OnChildStdErr(const std::string& text) override;
  void OnChildTerminate() override;

 private:
  void AppendText(std::string& pending, const std::string& text, bool fromErrorStream);
  void DeliverLine(std::string line, bool fromErrorStream);
  void Notify(ERedirectEvent event);

  CRedirectOwner* owner_ = nullptr;
  int message_ = REDIRECT_DEFAULT_MESSAGE;
  // Held from a line's adding to its announcement, so that the events come in the order of the
  // lines: an owner that takes the front line for an error event takes the error line.
  std::mutex deliverLock_;
  std::mutex listLock_;
  std::condition_variable lineTaken_;
  std::deque<RedirectLine> lines_;
  unsigned long long linesAdded_ = 0;
  unsigned long long linesTaken_ = 0;
  std::string pendingOutput_;  // touched by the output reader only
  std::string pendingError_;   // touched by the error reader only
};
