#pragma once
// The status of a pathline recomputation: a text in the graphics window's status bar and the
// animated indicator beside it (the status bar's last pane). 1 shows "Recomputing pathlines..." with
// the indicator playing, 0 "Pathlines updated" with it stopped, -1 clears the text and hides it.

// The indicator control; the main graphics window makes one and registers it.
class PathlineIndicator {
 public:
  virtual ~PathlineIndicator() = default;
  // Plays the clip from its first frame, repeating without end, and shows the control.
  virtual void Play() = 0;
  // Stops on the frame shown.
  virtual void Stop() = 0;
  // Closes the clip and hides the control.
  virtual void Close() = 0;
};

// Registers the indicator (null: none, as when its window goes).
void gnSetPathlineAnimation(PathlineIndicator* indicator);
// With no indicator given the registered one is used; false, showing nothing, when there is none or
// the state is unknown.
bool gnShowPathlineStatus(int state, PathlineIndicator* indicator = nullptr);
