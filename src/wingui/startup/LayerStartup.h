#pragma once
// Start and end of the window layer and of the application thread. The UI thread starts the layer
// once its main frame exists; the application thread then runs the program's main loop and, when
// the loop ends, tells the UI thread so through the host, which completes the shutdown.
#include <functional>

// What the layer asks of the program's frame. Both calls must return without waiting for the UI
// thread: they come from the application thread.
class LayerHost {
 public:
  virtual ~LayerHost() = default;
  // Hides the main window as the application thread ends.
  virtual void hideMainWindow() = 0;
  // The application thread's last act; the UI thread closes the frame on receiving it.
  virtual void applicationThreadEnded() = 0;
};

// UI thread: starts the application thread running the main loop; 1 started, 0 when it is already
// running. The host is not owned and must outlive the thread.
int wnStartup(LayerHost* host, std::function<void()> applicationMain);
// 1 while no application thread runs.
int wnIsStopped();
// Sets the closing flag and hides the main window; called by the main loop as it ends.
void wnHideMainWindow();
// UI thread, after the application thread has ended: joins it and frees the event machinery.
void wnShutdown();
