#pragma once
// Holds graphics refreshes back while a message box is up: the refresh requests waiting for the
// graphics window are taken off its queue, and one is asked for again when the pause ends, so a
// long message does not let the display repaint behind the box and a due repaint is not lost.
class EGraphicsWindowRefreshPauser {
 public:
  EGraphicsWindowRefreshPauser() = default;
  ~EGraphicsWindowRefreshPauser();
  EGraphicsWindowRefreshPauser(const EGraphicsWindowRefreshPauser&) = delete;
  EGraphicsWindowRefreshPauser& operator=(const EGraphicsWindowRefreshPauser&) = delete;

  void Pause();
  void Resume();

 private:
  bool paused_ = false;
  bool hadRequest_ = false;
};

// The graphics window's queue of refresh requests, installed by the window layer.
class RefreshQueue {
 public:
  virtual ~RefreshQueue() = default;
  // Removes every pending refresh request; returns how many there were.
  virtual int takePendingRefreshRequests() = 0;
  virtual void postRefreshRequest() = 0;
};

void setRefreshQueue(RefreshQueue* queue);
RefreshQueue* refreshQueue();
