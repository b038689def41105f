#pragma once
// The window that a CRedirectPipe reports to (a simulator's run dialog). Qt-free, so that the
// launcher is tested headless; the dialogs implement it by queueing the event to their own thread.

// The event of a notification.
enum ERedirectEvent {
  REDIRECT_STARTED = 1,      // the child started
  REDIRECT_ENDED = 2,        // the child ended, failed to start, or the launcher was stopped
  REDIRECT_OUTPUT_LINE = 3,  // one output line was added to the line list
  REDIRECT_ERROR_LINE = 4,   // one error line was added to the line list
};

// The default notification message number; run dialogs use numbers of their own to tell their
// launchers apart.
constexpr int REDIRECT_DEFAULT_MESSAGE = 1444;

class CRedirectOwner {
 public:
  virtual ~CRedirectOwner() = default;
  // Called on the launcher's threads as well as on the owner's own. An implementation hands the
  // event to its own thread and returns; it may also take the line at once (CRedirectPipe::TakeLine).
  virtual void OnRedirectNotify(int message, ERedirectEvent event) = 0;
};
