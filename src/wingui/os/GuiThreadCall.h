#pragma once
// Running a routine on the UI thread. Only the UI thread may touch windows and drawing surfaces;
// code on the application thread reaches them through ouCallInGuiThread, which blocks until the UI
// thread has run the routine and hands back its result.
#include <functional>

// What carries a call over to the UI thread; installed by the window layer's Qt glue.
class GuiThreadCaller {
 public:
  virtual ~GuiThreadCaller() = default;
  // Runs the routine on the UI thread, blocking the caller until it has run; returns its result.
  virtual int callBlocking(const std::function<int()>& routine) = 0;
  // Runs the routine on the UI thread later, from its event loop; without a loop of its own, at once.
  virtual void post(std::function<void()> routine) {
    callBlocking([&routine] {
      routine();
      return 0;
    });
  }
};

// Installs the caller (not owned) and records the calling thread as the UI thread. Null uninstalls
// it: the frame is gone, and calls from other threads return 0 without running from then on.
void ouSetGuiThreadCaller(GuiThreadCaller* caller);
// True on the UI thread. Before any caller was installed (headless runs) every thread counts.
bool ouIsGuiThread();
// Runs the routine on the UI thread and returns its result: directly when already there, else
// through the installed caller, or 0 when the frame is gone.
int ouCallInGuiThread(const std::function<int()>& routine);
// Same for a routine without result.
void ouRunInGuiThread(const std::function<void()>& routine);
// Runs the routine on the UI thread once its event loop gets to it, even when called there (so not
// inside the drawing or the event that asked); at once when no caller is installed.
void ouPostToGuiThread(std::function<void()> routine);

// ouCallInGuiThread that refuses to nest: while a guarded call runs, the kept guarded result is -1
// and another guarded call returns it without running its routine. A non-zero kept result is
// returned as it is; after a call that ran, the kept result is 0 again.
int ouCallInGuiThreadGuarded(const std::function<int()>& routine);
void ouClearGuardedResult();
int ouGetGuardedResult();
